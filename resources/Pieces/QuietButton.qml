import QtQuick
import Tarvelo

// The lesser of two choices.
PillButton {
    height: Theme.touch
    color: Theme.paleBlue
    textColor: Theme.darkBlue
    textSize: Theme.body
}
