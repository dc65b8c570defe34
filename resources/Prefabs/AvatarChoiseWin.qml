import QtQuick
import Tarvelo

Page {
    id: page

    component Choice: CardButton {
        property alias name: picture.name

        objectName: name
        width: (grid.width - 3 * grid.spacing) / 4
        height: width
        radius: 40

        Sprite { id: picture; objectName: "Image"; anchors.centerIn: parent; width: parent.width * 0.7; height: width }
    }

    Script.name: "AvatarChoiseWin"

    Header { id: header; localizeKey: "str_chose_avatar_title"; setUpper: true }
    Caption {
        objectName: "info"
        anchors { top: header.bottom; bottom: grid.top; horizontalCenter: parent.horizontalCenter }
        width: 560
        align: Qt.AlignHCenter
        color: Theme.muted
        localizeKey: "str_chose_avatar_info"
    }
    Grid {
        id: grid
        objectName: "avatars"
        anchors.centerIn: parent
        width: Math.min(page.width - 2 * Theme.margin, 760)
        columns: 4
        spacing: Theme.gap

        Choice { name: "avatar_fox" }
        Choice { name: "avatar_cat" }
        Choice { name: "avatar_dog" }
        Choice { name: "avatar_panda" }
        Choice { name: "avatar_lion" }
        Choice { name: "avatar_tiger" }
        Choice { name: "avatar_bear" }
        Choice { name: "avatar_koala" }
        Choice { name: "avatar_rabbit" }
        Choice { name: "avatar_frog" }
        Choice { name: "avatar_monkey" }
        Choice { name: "avatar_penguin" }
        Choice { name: "avatar_wolf" }
        Choice { name: "avatar_raccoon" }
        Choice { name: "avatar_unicorn" }
        Choice { name: "avatar_octopus" }
    }
    PillButton {
        objectName: "okButton"
        anchors { bottom: parent.bottom; bottomMargin: 32; horizontalCenter: parent.horizontalCenter }
        width: grid.width
        localizeKey: "str_chose_avatar_confirm"
    }
}
