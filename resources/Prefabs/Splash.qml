import QtQuick
import Tarvelo

Blocker {
    Script.name: "SplashScreen"

    Rectangle { anchors.fill: parent; color: Theme.darkBlue }
    Box {
        id: emblem
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.17
        width: 320
        height: width
        radius: width / 2
        color: Theme.paleTurquoise

        Sprite { anchors.centerIn: parent; width: 250; height: width; name: "Character3" }
    }
    Label {
        id: name
        anchors { top: emblem.bottom; topMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        text: "Tarvelo"
        size: Theme.huge
        weight: Font.Bold
        color: Theme.white
    }
    Item {
        objectName: "textBox"
        property real aspectRatio: 2.6
        anchors { top: name.bottom; horizontalCenter: parent.horizontalCenter }
        width: 640
        height: width / aspectRatio

        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: 8

            Label { objectName: "infoTextTop"; width: parent.width; maxLines: 1; size: Theme.large; color: Theme.white; align: Qt.AlignHCenter }
            Label { objectName: "infoTextBotom"; width: parent.width; maxLines: 1; size: Theme.large; color: Theme.white; align: Qt.AlignHCenter }
        }
    }
    ProgressBar {
        objectName: "loaderProgress"
        anchors { bottom: mail.top; bottomMargin: 56; horizontalCenter: parent.horizontalCenter }
        width: 480
        color: Theme.turquoise
        trackColor: Qt.alpha(Theme.white, 0.2)
    }
    PillButton {
        id: mail
        objectName: "mailButton"
        anchors { bottom: parent.bottom; bottomMargin: 56; horizontalCenter: parent.horizontalCenter }
        width: 400
        textSize: Theme.body
    }
}
