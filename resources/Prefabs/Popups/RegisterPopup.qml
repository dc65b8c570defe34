import QtQuick
import Tarvelo

Sheet {
    Script.name: "RegisterPopup"
    decorations: CloseButton {}

    Mascot { objectName: "mascot"; anchors.horizontalCenter: parent.horizontalCenter; width: 220 }
    SheetTitle { localizeKey: "str_register_popup_title" }
    SheetText { localizeKey: "str_register_popup_text" }
    PillButton { objectName: "okButton"; localizeKey: "str_register_popup_button" }
}
