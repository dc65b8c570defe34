import QtQuick
import Tarvelo

// The views of a completed lesson, for a sheet in the page's colour.
Column {
    id: views

    component Figures: Item {
        property alias icon: glyph.icon
        property alias localizeKey: caption.localizeKey
        property alias valueName: value.objectName
        property alias unitKey: unit.localizeKey

        x: Theme.margin
        width: parent.width - x - 8
        height: 80

        Box {
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            height: width
            radius: Theme.gap
            color: Theme.paleTurquoise

            Icon { id: glyph; anchors.centerIn: parent; size: 44 }
        }
        Caption { id: caption; x: 88; width: parent.width - x; height: 28; maxLines: 1; size: Theme.small; color: Theme.muted }
        Label { id: value; x: 88; y: 28; height: 52; size: Theme.heading; weight: Font.Bold }
        Caption { id: unit; x: value.x + value.width + 8; y: 44; size: Theme.small; color: Theme.muted }
    }

    width: parent.width
    spacing: Theme.gap

    Row {
        spacing: Theme.gap

        Card {
            id: general
            objectName: "general"
            Script.name: "LessonResultGeneral"
            width: views.width * 0.42
            height: 224

            Figures { y: Theme.margin; icon: "schedule"; localizeKey: "str_time"; valueName: "timeValue"; unitKey: "str_minuts" }
            Figures { y: 120; icon: "lightbulb"; localizeKey: "str_hints"; valueName: "hintsValue" }
        }
        StatCard {
            objectName: "wordErrors"
            Script.name: "LessonWordErrorsView"
            localizeKey: "str_errors_in_words"
            width: views.width - general.width - Theme.gap
            height: general.height

            BarChart { Script.name: "RowGraphRedProgress"; height: 124 }
        }
    }
    StatCard {
        objectName: "hardestWords"
        Script.name: "LessonHardesWordsView"
        localizeKey: "str_lesson_words_rating"
        height: chips.y + chips.height

        Caption {
            id: tip
            objectName: "tapToAdd"
            x: Theme.margin
            y: 60
            width: parent.width - 2 * x
            height: 30
            maxLines: 1
            size: Theme.small
            color: Theme.muted
            localizeKey: "str_tap_to_add_in_spec"
        }
        ChipField { id: chips; y: tip.visible ? 92 : 62 }
    }
}
