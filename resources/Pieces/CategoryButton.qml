import QtQuick
import Tarvelo

// One of the two buttons of `WordCategoryes`.
CardButton {
    width: (parent.width - Theme.gap) / 2
    height: parent.height

    Sprite { objectName: "picture"; x: 20; y: 20; width: 56; height: width; name: "category_all" }
    Label { objectName: "categoryLabel"; x: 92; y: 12; width: parent.width - x - 12; height: 72; maxLines: 2; weight: Font.Medium }
    ProgressBar { objectName: "progressFiller"; x: 20; y: parent.height - 28; width: parent.width - 2 * x }
    Row {
        x: 20
        y: parent.height - 62
        spacing: 6

        Label { objectName: "progressLabel"; size: Theme.small; weight: Font.Bold; color: Theme.darkBlue }
        Label { objectName: "allWordsLabel"; size: Theme.small; color: Theme.muted }
    }
}
