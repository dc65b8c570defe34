import QtQuick
import Tarvelo

Label {
    property bool problem: false

    width: parent.width
    size: Theme.small
    color: problem ? Theme.red : Theme.ink
}
