import QtQuick
import Tarvelo

Sheet {
    Script.name: "LessonRankInfo"

    SheetTitle { localizeKey: "str_rank"; setUpper: true }
    RankBadge { anchors.horizontalCenter: parent.horizontalCenter; width: 190 }
    AwardName { objectName: "rankName" }
    SheetText { localizeKey: "str_level_rank_info" }
    PillButton { objectName: "okButton"; localizeKey: "str_ok" }
}
