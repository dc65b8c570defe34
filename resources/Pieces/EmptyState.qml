import QtQuick
import Tarvelo

// What a list shows while it has nothing.
Column {
    property alias icon: glyph.icon
    property alias localizeKey: caption.localizeKey

    objectName: "emptyState"
    anchors.horizontalCenter: parent.horizontalCenter
    width: Math.min(parent.width - 2 * Theme.margin, 520)
    spacing: Theme.margin

    Box {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 160
        height: width
        radius: width / 2
        color: Theme.paleBlue

        Icon { id: glyph; anchors.centerIn: parent; size: 88 }
    }
    Caption { id: caption; objectName: "label"; width: parent.width; align: Qt.AlignHCenter; color: Theme.muted }
}
