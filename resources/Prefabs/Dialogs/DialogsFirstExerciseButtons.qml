import QtQuick
import Tarvelo

ChoicePanel {
    ChoiceButton {}
    ChoiceButton {}
}
