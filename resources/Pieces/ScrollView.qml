import QtQuick
import Tarvelo

// Scrolls its children up and down. Give them `width: parent.width`.
Flickable {
    clip: true
    contentWidth: width
    contentHeight: contentItem.childrenRect.y + contentItem.childrenRect.height + Theme.margin
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    maximumFlickVelocity: 6000
    flickDeceleration: 3000
}
