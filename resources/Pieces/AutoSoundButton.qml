import QtQuick
import Tarvelo

// Switches whether words are pronounced unasked.
IconButton {
    objectName: "autoSoundButton"
    Script.name: "AutoSoundToggle"
    icon: "volume_up"
    iconColor: Theme.green
}
