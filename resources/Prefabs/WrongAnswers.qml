import QtQuick
import Tarvelo

Page {
    Script.name: "WrongAnswers"

    Header { id: header; localizeKey: "str_header_learned_words"; setUpper: true }
    Item { id: tabs; objectName: "btnAnchor"; y: header.height + Theme.margin; width: parent.width; height: Theme.touch + Theme.gap }
    ScrollView {
        objectName: "scroll"
        anchors { top: tabs.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
        // From the chips alone: the content's own extent would follow the field's height back round to itself.
        contentHeight: chips.y + chips.height + Theme.margin

        ChipField { id: chips; height: childrenRect.y + childrenRect.height }
    }
    EmptyState { y: parent.height * 0.36; icon: "school"; localizeKey: "str_no_learned_words_in_course"; visible: false }
}
