import QtQuick
import Tarvelo

// Keeps taps and the wheel from what lies beneath.
TapArea {
    anchors.fill: parent
    interactable: false
    blocksWheel: true
}
