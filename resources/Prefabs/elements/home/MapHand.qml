import QtQuick
import Tarvelo

// Points at its own centre, from below and to the right.
Item {
    objectName: "hand"
    visible: false

    Sprite { x: 6; y: 4; width: 64; height: 64; rotation: -30; name: "emoji:👆" }
}
