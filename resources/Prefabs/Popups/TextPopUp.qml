import QtQuick
import Tarvelo

Sheet {
    Script.name: "TextPopUp"
    decorations: CloseButton {}

    SheetTitle {}
    SheetText {}
    PillButton { objectName: "okButton"; localizeKey: "str_ok" }
}
