import QtQuick
import Tarvelo

Sheet {
    Script.name: "SendMessageOfferPopup"
    spacing: Theme.gap
    decorations: CloseButton {}

    SheetTitle { localizeKey: "str_say_hello_title" }
    Avatar {
        id: avatar
        objectName: "avatar"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 145

        // The exam stars, on a tag that hangs from the halo.
        Box {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -12 }
            width: 84
            height: 34
            radius: height / 2
            color: Theme.card
            borderWidth: 3
            borderColor: avatar.color
            visible: stars.children.length > 0

            Item { id: stars; objectName: "stars"; anchors.centerIn: parent; scale: 1.5 }
        }
    }
    Label { objectName: "playerName"; width: parent.width; size: Theme.heading; weight: Font.Bold; maxLines: 1; align: Qt.AlignHCenter }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        Caption { localizeKey: "str_lastOnline"; size: Theme.small; color: Theme.muted }
        Label { objectName: "lastVisitTime"; size: Theme.small; weight: Font.Medium }
    }
    SheetText { localizeKey: "str_say_hello_text" }
    PillButton { objectName: "helloButton"; localizeKey: "str_say_hello" }
}
