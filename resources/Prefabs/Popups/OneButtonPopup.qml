import QtQuick
import Tarvelo

Blocker {
    Script.name: "OneButtonPopup"
    visible: false
    state: "PopupHide"
    states: [
        State { name: "PopupShow"; PropertyChanges { target: dimmer; opacity: 0.1 } },
        State {
            name: "PopupHide"
            PropertyChanges { target: dimmer; opacity: 0 }
            PropertyChanges { target: sheet; anchors.bottomMargin: -sheet.height }
        }
    ]
    transitions: Transition { NumberAnimation { properties: "opacity,anchors.bottomMargin"; duration: 250 } }

    Rectangle { id: dimmer; anchors.fill: parent; color: Theme.black }
    Sheet {
        id: sheet

        Mascot { anchors.horizontalCenter: parent.horizontalCenter }
        SheetTitle {}
        SheetText {}
        Column {
            objectName: "buttons"
            width: parent.width

            PillButton { objectName: "okButton" }
        }
    }
}
