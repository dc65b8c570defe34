import QtQuick
import Tarvelo

Sheet {
    Script.name: "ResultWin"
    color: Theme.page
    spacing: Theme.gap

    Mascot { anchors.horizontalCenter: parent.horizontalCenter; width: 220 }
    SheetTitle { height: 64; size: Theme.heading; valign: Qt.AlignTop }
    LessonResultViews {}
    Item { width: 1; height: 1 }
    PillButton { objectName: "okButton" }
}
