import QtQuick
import Tarvelo
import "../elements/home"

Sheet {
    component Difficulty: ChoiceCard {
        id: row

        property int starCount

        endWidth: 140

        Row {
            id: stars

            property color color: Theme.darkBlue

            objectName: "stars"
            anchors { right: parent.right; rightMargin: Theme.margin }
            y: 28

            Repeater { model: row.starCount; Icon { icon: "star"; size: 34; color: stars.color } }
        }
        Label { objectName: "progress"; anchors.right: stars.right; y: 68; weight: Font.Bold; color: Theme.muted }
    }

    property real apearTime: 0
    property real disapearTime: 0.5

    Script.name: "ChoiseExamTypePopup"
    color: Theme.page
    spacing: Theme.gap
    decorations: CloseButton {}

    SheetTitle { localizeKey: "str_exam" }
    SheetText { localizeKey: "str_exam_choose_difficulty"; color: Theme.muted }
    Difficulty { objectName: "beginerButton"; starCount: 1; sprite: "emoji:🥉"; nameKey: "str_exam_easy"; infoKey: "str_exam_easy_info" }
    Difficulty { objectName: "intermidButton"; starCount: 2; sprite: "emoji:🥈"; nameKey: "str_exam_medium"; infoKey: "str_exam_medium_info" }
    Difficulty { objectName: "advancedButton"; starCount: 3; sprite: "emoji:🥇"; nameKey: "str_exam_hard"; infoKey: "str_exam_hard_info" }
}
