import QtQuick
import Tarvelo

TopSheet {
    Script.name: "ServerMessagePopup"

    SheetTitle {}
    SheetText { objectName: "info"; height: implicitHeight; maxLines: 4 }
    PillButton { objectName: "goToButton"; height: Theme.touch; localizeKey: "str_go_to_server_message" }
}
