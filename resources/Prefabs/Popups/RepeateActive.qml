import QtQuick
import Tarvelo

Sheet {
    Script.name: "RepeateActive"

    Box {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 160
        height: width
        radius: width / 2
        color: Theme.paleTurquoise

        Icon { anchors.centerIn: parent; icon: "update"; size: 96 }
    }
    SheetTitle { localizeKey: "str_repeate"; setUpper: true }
    SheetText { localizeKey: "str_repeate_active_info" }
    PillButton { objectName: "okButton"; localizeKey: "str_activate" }
}
