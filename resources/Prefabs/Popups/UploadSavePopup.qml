import QtQuick
import Tarvelo

Sheet {
    Script.name: "UploadSavePopup"
    decorations: CloseButton {}

    Icon { anchors.horizontalCenter: parent.horizontalCenter; icon: "phonelink_setup"; size: 72; color: Theme.darkBlue }
    SheetTitle {}
    SheetText { objectName: "info"; height: implicitHeight; color: Theme.muted }
    Box {
        objectName: "codeBox"
        width: parent.width
        height: 136
        radius: Theme.radius
        color: Theme.paleTurquoise
        visible: false

        Label {
            objectName: "codeLabel"
            anchors { fill: parent; margins: Theme.margin }
            maxLines: 1
            size: Theme.huge
            minSize: Theme.heading
            weight: Font.Bold
            color: Theme.darkBlue
            align: Qt.AlignHCenter
            valign: Qt.AlignVCenter
        }
    }
    PillButton { objectName: "uploadButton" }
}
