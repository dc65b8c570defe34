import QtQuick
import Tarvelo

Sheet {
    Script.name: "SendMessageOfferPopup"
    spacing: Theme.gap
    decorations: CloseButton {}

    SheetTitle { localizeKey: "str_say_hello_title" }
    Avatar {
        objectName: "avatar"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 145

        Item { objectName: "stars"; x: parent.width / 2; y: parent.height - 6 }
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
