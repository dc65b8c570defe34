import QtQuick
import Tarvelo

Sheet {
    Script.name: "TextPopUp"
    decorations: CloseButton {}

    Sprite { objectName: "character"; width: parent.width; height: 220 }
    SheetTitle {}
    SheetText {}
    PillButton { objectName: "okButton"; localizeKey: "str_ok" }
}
