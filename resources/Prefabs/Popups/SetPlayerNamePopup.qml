import QtQuick
import Tarvelo

Card {
    Script.name: "SetPlayerNamePopup"
    anchors.horizontalCenter: parent.horizontalCenter
    width: Math.min(parent.width, 720) - 2 * Theme.margin
    height: column.y + column.height + 32
    radius: 40

    Blocker {}
    Column {
        id: column
        x: 32
        y: 40
        width: parent.width - 2 * x
        spacing: Theme.margin

        SheetTitle { localizeKey: "str_set_PlayerName_title" }
        SheetText { height: implicitHeight; localizeKey: "str_whats_your_name" }
        InputField { objectName: "nameInput"; icon: "person"; maximumLength: 32; color: Theme.page }
        PillButton { objectName: "okButton"; localizeKey: "str_next" }
    }
    CloseButton {}
}
