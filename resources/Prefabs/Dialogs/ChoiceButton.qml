import QtQuick
import Tarvelo

CardButton {
    id: button

    width: parent.width
    height: Math.max(Theme.touch, texts.height + 2 * Theme.gap)

    Column {
        id: texts
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: 4

        Label { id: label; objectName: "label"; width: parent.width; weight: Font.Medium; align: Qt.AlignHCenter; color: Theme.inkOn(button.color) }
        Label { objectName: "translation"; width: parent.width; visible: text; size: Theme.small; align: Qt.AlignHCenter; color: label.color; opacity: 0.7 }
    }
}
