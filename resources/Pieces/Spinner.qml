import QtQuick
import Tarvelo

Ring {
    id: ring

    objectName: "spinner"
    width: 88
    height: width
    thickness: width / 9
    fill: 0.72
    color: Theme.darkBlue

    // `enabled` is false under a covered window.
    NumberAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite; running: ring.visible && ring.enabled }
}
