import QtQuick
import Tarvelo

// An exam's three stars. Those not yet earned are white, hence the dark ground.
Box {
    objectName: "examStars"
    Script.name: "ExamStarsGettedView"
    width: parent.width
    height: 128
    radius: Theme.radius
    color: Theme.darkBlue

    Row {
        objectName: "stars"
        anchors.centerIn: parent
        spacing: Theme.gap

        Icon { y: 20; icon: "star"; size: 84 }
        Icon { icon: "star"; size: 104 }
        Icon { y: 20; icon: "star"; size: 84 }
    }
}
