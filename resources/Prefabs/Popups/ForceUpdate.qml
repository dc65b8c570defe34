import QtQuick
import Tarvelo

Sheet {
    Script.name: "ForceUpdate"

    Mascot { anchors.horizontalCenter: parent.horizontalCenter }
    SheetTitle {}
    SheetText { height: implicitHeight }
    PillButton { objectName: "updateButton"; localizeKey: "str_forceupdate_popup_btn" }
}
