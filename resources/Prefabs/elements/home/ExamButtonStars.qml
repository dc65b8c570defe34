import QtQuick
import Tarvelo

Row {
    id: stars

    property real size: 32

    objectName: "stars"

    Icon { icon: "star"; size: stars.size }
    Icon { icon: "star"; size: stars.size }
    Icon { icon: "star"; size: stars.size }
}
