import QtQuick
import Tarvelo

// An icon button that fades while it cannot be used.
IconButton {
    opacity: interactable ? 1 : 0.3
    iconSize: 44
}
