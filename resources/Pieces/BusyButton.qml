import QtQuick
import Tarvelo

// An icon button that spins while its work runs.
IconButton {
    id: button

    Script.name: "BtnClickLoader"
    icon: "volume_up"

    Spinner { anchors.centerIn: parent; width: button.iconSize * 0.9; color: button.iconColor; visible: false }
}
