import QtQuick
import Tarvelo

ChoicePanel {
    ChoiceButton { objectName: "firstBtn" }
    ChoiceButton { objectName: "secondBtn" }
}
