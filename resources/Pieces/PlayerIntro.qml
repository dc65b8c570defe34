import QtQuick
import Tarvelo

// A large "portrait" over the label "playerName", for a sheet about one player. Children follow the name.
Column {
    width: parent.width
    spacing: 8

    Portrait { anchors.horizontalCenter: parent.horizontalCenter; width: 160 }
    Label {
        objectName: "playerName"
        width: parent.width
        height: 72
        size: Theme.heading
        weight: Font.Bold
        align: Qt.AlignHCenter
        valign: Qt.AlignBottom
        maxLines: 1
    }
}
