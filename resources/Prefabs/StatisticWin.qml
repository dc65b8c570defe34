import QtQuick
import Tarvelo

Page {
    id: page

    component Note: Caption {
        objectName: "emptyNote"
        anchors { fill: parent; margins: 2 * Theme.margin; topMargin: 80 }
        align: Qt.AlignHCenter
        color: Theme.muted
        visible: false
    }

    Script.name: "StatisticWin"

    Header { id: header; localizeKey: "str_statistics_title"; setUpper: true }
    Row {
        id: tabs

        readonly property real tabWidth: (width - 2 * spacing) / 3

        objectName: "tabs"
        Script.name: "TabsController"
        x: Theme.margin
        y: header.height + Theme.gap
        width: page.width - 2 * x
        spacing: 12

        Tab { objectName: "monthTab"; width: tabs.tabWidth; localizeKey: "str_statistics_subtitle" }
        Tab { objectName: "learnedTab"; width: tabs.tabWidth; localizeKey: "str_statistics_tab_learned" }
        Tab { objectName: "likedTab"; width: tabs.tabWidth; localizeKey: "str_statistics_tab_liked" }
    }
    Item {
        anchors { fill: parent; topMargin: tabs.y + Theme.touch + 20 }

        ScrollView {
            objectName: "panel30days"
            anchors.fill: parent

            Column {
                x: Theme.margin
                width: parent.width - 2 * x
                spacing: 20

                FigureCard {
                    objectName: "spentTime"
                    Script.name: "SpentTimeView"
                    height: 284

                    Label { objectName: "unit"; anchors { right: parent.right; rightMargin: Theme.margin } y: 60; height: 30; size: Theme.small; color: Theme.faint }
                    BarChart { Script.name: "RowGraph"; height: 150 }
                }
                FigureCard {
                    objectName: "learnedWords"
                    Script.name: "LearnedWordsView"
                    height: 316

                    Item {
                        objectName: "chart"
                        Script.name: "LineGraph"
                        anchors { fill: parent; margins: Theme.margin; topMargin: 112; bottomMargin: 52 }

                        Item {
                            id: plot
                            objectName: "graphHolder"
                            width: parent.width - 64
                            height: parent.height

                            Figure { objectName: "area"; anchors.fill: parent; color: Theme.paleGreen }
                            Rectangle { y: plot.height; width: plot.width; height: 2; color: Theme.line; visible: right.visible }
                            Rectangle { width: plot.width; height: 2; color: Theme.grey; visible: right.visible }
                            Rectangle { objectName: "leftLine"; y: plot.height; width: 2; height: 10; color: Theme.line; visible: false }
                            Rectangle { id: right; objectName: "rightLine"; x: plot.width - width; width: 2; color: Theme.line; visible: false }
                        }
                        Label { objectName: "minValue"; y: plot.height + 12; size: Theme.small; color: Theme.muted }
                        Label { objectName: "maxValue"; x: plot.width + 12; y: -height / 2; size: Theme.small; weight: Font.Bold; color: Theme.darkGreen }
                        Note { objectName: "haveNotData"; anchors.topMargin: 0; anchors.bottomMargin: 0; localizeKey: "str_not_enough_data" }
                    }
                }
                StatCard {
                    objectName: "hardestWords"
                    Script.name: "HardestWordsView"
                    height: chips.y + chips.height

                    ChipField { id: chips; y: 62 }
                    Note { localizeKey: "str_no_hardest_words" }
                }
                FigureCard {
                    objectName: "wordErrors"
                    Script.name: "WordErrorsView"
                    height: 254

                    BarChart { Script.name: "RowGraphRedProgress"; height: 120 }
                    Note { localizeKey: "str_no_word_errors" }
                }
            }
        }
        WordGrid {
            objectName: "panelLearnedWords"
            Script.name: "NewLearnedWordsView"
            anchors.fill: parent
            emptyIcon: "school"
            emptyKey: "str_statistics_no_learned"
            visible: false
        }
        WordGrid {
            objectName: "panelLikedWords"
            Script.name: "LikedWordsView"
            anchors.fill: parent
            emptyIcon: "favorite_border"
            emptyKey: "str_statistics_no_liked"
            visible: false
        }
    }
}
