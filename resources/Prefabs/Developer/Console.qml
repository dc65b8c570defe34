import QtQuick
import Tarvelo

// Only developers see this, so it speaks English.
Item {
    component Action: CardButton {
        property alias text: label.text

        width: (parent.width - 2 * Theme.gap) / 3
        height: Theme.touch
        drop: 0
        color: Theme.paleBlue

        Label {
            id: label
            anchors { fill: parent; margins: 8 }
            size: Theme.small
            weight: Font.Medium
            color: Theme.darkBlue
            align: Qt.AlignHCenter
        }
    }

    Script.name: "ConsoleHelpers"
    anchors.fill: parent

    IconButton {
        objectName: "btnShowConsole"
        x: parent.width - width + Theme.radius
        y: parent.height / 4
        radius: Theme.radius
        opacity: 0.6
        color: Theme.ink
        icon: "code"
        iconColor: Theme.white
        iconSize: 32
    }
    Page {
        objectName: "consolePanel"

        Header { id: header }
        Flow {
            id: actions
            anchors { top: header.bottom; left: parent.left; right: parent.right; margins: Theme.margin }
            spacing: Theme.gap

            Action { objectName: "showRewarded"; text: "Rewarded ad" }
            Action { objectName: "showInterstitial"; text: "Interstitial ad" }
            Action { objectName: "adInspector"; text: "Ad inspector" }
            Action { objectName: "shareLog"; text: "Share log" }
            Action { objectName: "shareDatabase"; text: "Share database" }
            Action { objectName: "deviceId"; text: "Device id" }
            Action { objectName: "requestAuthorization"; text: "Notification permission"; width: (parent.width - Theme.gap) / 2 }
            Action { objectName: "resetPreferences"; text: "Reset preferences"; width: (parent.width - Theme.gap) / 2; color: Theme.paleRed }
            InputField { objectName: "adId"; width: parent.width - load.width - Theme.gap - 1; height: Theme.touch; text: "test-orlan-rewarded" }
            Action { id: load; objectName: "loadAd"; text: "Load Orlan ad" }
        }
        Card {
            Script.name: "LogViewer"
            anchors { top: actions.bottom; bottom: parent.bottom; left: parent.left; right: parent.right; margins: Theme.margin }

            ScrollView {
                objectName: "logScroll"
                anchors { fill: parent; margins: Theme.gap }

                Column { objectName: "logLines"; width: parent.width; spacing: 10 }
            }
        }
    }
}
