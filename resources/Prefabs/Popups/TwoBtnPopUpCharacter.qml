import QtQuick
import Tarvelo

Sheet {
    Script.name: "TwoBtnPopUpCharacter"

    Mascot { objectName: "ivrAnim"; anchors.horizontalCenter: parent.horizontalCenter }
    SheetTitle {}
    SheetText {}
    ButtonPair {}
}
