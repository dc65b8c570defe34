import QtQuick
import Tarvelo

// Veils a page of the big map while its buttons are refilled. Taps pass through.
Rectangle {
    anchors { fill: parent; bottomMargin: -3000 }
    opacity: 0
}
