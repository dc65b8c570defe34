import QtQuick
import Tarvelo

Box {
    objectName: "scheduleBack"
    height: 30
    radius: 15
    visible: false

    Label { objectName: "scheduleLabel"; x: 4; width: parent.width - 8; height: 30; maxLines: 1; size: Theme.small; weight: Font.Medium; align: Qt.AlignHCenter }
}
