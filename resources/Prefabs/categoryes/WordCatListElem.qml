import QtQuick
import Tarvelo

Item {
    Script.name: "WordCatListElem"
    width: parent.width
    height: 116

    CardButton {
        objectName: "body"
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 12; bottomMargin: 2 }

        Label { objectName: "wordEn"; x: Theme.margin; y: 10; width: bar.x - x - Theme.gap; height: 44; maxLines: 1; size: Theme.large; weight: Font.Medium }
        Label { objectName: "wordNative"; x: Theme.margin; y: 52; width: bar.x - x - Theme.gap; height: 38; maxLines: 1; color: Theme.muted }
        ProgressBar { id: bar; objectName: "progressFiller"; x: mark.x - width - Theme.margin; anchors.verticalCenter: parent.verticalCenter; width: 96 }
        AddMark { id: mark }
    }
}
