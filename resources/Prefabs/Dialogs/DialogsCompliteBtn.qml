import QtQuick
import Tarvelo

AnswerPanel {
    z: 1
    height: button.height + 2 * Theme.margin

    PillButton { id: button; objectName: "nextButton"; anchors.centerIn: parent; width: parent.width - 2 * Theme.margin }
}
