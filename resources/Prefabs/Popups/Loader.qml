import QtQuick
import Tarvelo

Blocker {
    property bool protectedFromEscButton: true

    Script.name: "OldLoader"

    Rectangle { objectName: "backdrop"; anchors.fill: parent; color: Theme.clear }
    Spinner { anchors.centerIn: parent; color: Theme.white }
}
