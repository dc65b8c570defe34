import QtQuick
import Tarvelo

TopSheet {
    Script.name: "SetPlayerNamePopup"

    SheetTitle { localizeKey: "str_set_PlayerName_title" }
    SheetText { height: implicitHeight; localizeKey: "str_whats_your_name" }
    InputField { objectName: "nameInput"; icon: "person"; maximumLength: 32; color: Theme.page }
    PillButton { objectName: "okButton"; localizeKey: "str_next" }
}
