import QtQuick
import Tarvelo

TopSheet {
    Script.name: "LoadSavePopup"

    SheetTitle {}
    SheetText { objectName: "info"; height: implicitHeight; color: Theme.muted }
    InputField { objectName: "codeInput"; icon: "vpn_key"; placeholderKey: "str_transfer_code_placeholder"; maximumLength: 64; color: Theme.page }
    PillButton { objectName: "okButton" }
}
