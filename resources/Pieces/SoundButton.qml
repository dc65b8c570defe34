import QtQuick
import Tarvelo

// Pronounces the word.
IconButton {
    objectName: "soundButton"
    icon: "volume_up"
    iconSize: width * 0.55
    iconColor: Theme.white
    color: Theme.turquoise
}
