import QtQuick
import Tarvelo

Item {
    id: row

    Script.name: "WordTimeSpent"
    width: parent ? parent.cellWidth : 0
    height: parent ? parent.cellHeight : 0

    Label { objectName: "word"; width: row.width - speed.width - 8; height: 30; maxLines: 1; size: Theme.small; weight: Font.Medium }
    Label { id: speed; objectName: "speed"; anchors.right: parent.right; height: 30; size: Theme.small; color: Theme.muted }
    Box { objectName: "progressBack"; y: 30; width: row.width; height: 8; radius: 4; color: Theme.grey }
    Box { objectName: "progress"; y: 30; height: 8; radius: 4; color: Theme.green }
}
