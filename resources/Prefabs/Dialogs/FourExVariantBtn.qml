import QtQuick
import Tarvelo

CardButton {
    id: button

    width: Math.max(Theme.touch, label.implicitWidth + 2 * Theme.margin)
    height: 80

    Label { id: label; objectName: "label"; anchors.centerIn: parent; size: Theme.large; weight: Font.Medium; color: Theme.inkOn(button.color) }
}
