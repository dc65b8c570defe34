import QtQuick
import Tarvelo

Caption {
    objectName: "text"
    width: parent.width
    height: implicitHeight + Theme.gap
    valign: Qt.AlignTop
    align: Qt.AlignHCenter
    maxLines: 14
    lineSpacing: 1.15
}
