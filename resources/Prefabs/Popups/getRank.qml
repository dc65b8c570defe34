import QtQuick
import Tarvelo

Sheet {
    Script.name: "GetRankWin"

    SheetTitle { localizeKey: "str_new_rank"; setUpper: true }
    Celebration {
        RankBadge { anchors.centerIn: parent; width: 264 }
    }
    AwardName { objectName: "rankName" }
    SheetText {}
    PillButton { objectName: "okButton"; localizeKey: "str_get_rank" }
}
