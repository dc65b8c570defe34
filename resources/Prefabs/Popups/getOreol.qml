import QtQuick
import Tarvelo

Sheet {
    Script.name: "GetOreolWin"

    SheetTitle { localizeKey: "str_new_oreol"; setUpper: true }
    Celebration {
        Box { objectName: "avatarBorder"; anchors.centerIn: parent; width: 268; height: width; radius: width / 2 }
        Box { objectName: "avatarBack"; anchors.centerIn: parent; width: 228; height: width; radius: width / 2; color: Theme.card }
        Sprite { objectName: "avatar"; anchors.centerIn: parent }
    }
    AwardName { objectName: "oreolName" }
    SheetText {}
    PillButton { objectName: "okButton"; localizeKey: "str_get_oreol" }
}
