import QtQuick
import Tarvelo

Item {
    id: overlay

    Script.name: "ChapterOverlay"
    width: parent.width
    height: 224

    Item {
        id: info
        Script.name: "ChapterProgressInfo"
        anchors.fill: parent

        Label {
            objectName: "chapterName"
            x: 156
            y: 106
            width: info.width - 2 * x
            height: 44
            maxLines: 1
            size: Theme.large
            weight: Font.Bold
            color: Theme.darkBlue
            align: Qt.AlignHCenter
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 152
            spacing: 6

            Label { objectName: "courseNumber"; size: Theme.small; color: Theme.muted }
            Label { text: "·"; size: Theme.small; color: Theme.muted }
            Label { objectName: "currntWordCount"; size: Theme.small; weight: Font.Bold }
            Label { text: "/"; size: Theme.small; color: Theme.muted }
            Label { objectName: "maxWordCount"; size: Theme.small; color: Theme.muted }
            Caption { localizeKey: "str_words"; size: Theme.small; color: Theme.muted }
        }
        Box {
            objectName: "track"
            x: Theme.margin
            y: 196
            width: info.width - 2 * x
            height: 12
            radius: 6
            color: Theme.line

            Box { objectName: "progress"; height: 12; radius: 6; color: Theme.green }
        }
    }
    // Last, so that its results hang over the course name and the map.
    WordSearch { x: Theme.margin; y: 16; width: overlay.width - 2 * x }
}
