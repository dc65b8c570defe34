import QtQuick
import Tarvelo

Sheet {
    Script.name: "LevelUp"

    SheetTitle { localizeKey: "str_levelup"; setUpper: true }
    Celebration {
        Box {
            anchors.centerIn: parent
            width: 240
            height: width
            radius: width / 2
            color: Theme.darkBlue
            borderWidth: 12
            borderColor: Theme.turquoise

            Label { objectName: "levelValue"; anchors.centerIn: parent; size: 1.6 * Theme.huge; weight: Font.Bold; color: Theme.white }
        }
    }
    SheetText {}
    PillButton { objectName: "okButton"; localizeKey: "str_ok" }
}
