import QtQuick
import Tarvelo

Label {
    Script.name: "BuildInfo"
    anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
    size: Theme.small
}
