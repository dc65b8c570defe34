import QtQuick
import Tarvelo

Caption {
    objectName: "text"
    width: parent.width
    align: Qt.AlignHCenter
    maxLines: 14
    lineSpacing: 1.15
}
