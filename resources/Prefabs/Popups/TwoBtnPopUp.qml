import QtQuick
import Tarvelo

Sheet {
    Script.name: "TwoBtnPopUp"

    SheetTitle {}
    SheetText {}
    ButtonPair {}
}
