import QtQuick
import Tarvelo

TopSheet {
    Script.name: "PvpIdMatchingPopup"

    SheetTitle { localizeKey: "str_matching_id_title"; setUpper: true }
    InputField { objectName: "inputField"; icon: "search"; placeholderKey: "str_search_user_for_id"; maximumLength: 20; color: Theme.page }
    PillButton { objectName: "okButton"; localizeKey: "str_find" }
    Rectangle { width: parent.width; height: 2; color: Theme.line }
    Item {
        width: parent.width
        height: Theme.touch

        Column {
            x: 8
            anchors.verticalCenter: parent.verticalCenter

            Caption { localizeKey: "str_its_your_id"; size: Theme.small; color: Theme.muted }
            Label { objectName: "yourId"; size: Theme.heading; weight: Font.Bold }
        }
        QuietButton { objectName: "copyButton"; anchors.right: parent.right; width: 240; localizeKey: "str_copy" }
    }
}
