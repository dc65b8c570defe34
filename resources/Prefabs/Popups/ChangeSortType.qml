import QtQuick
import Tarvelo

Sheet {
    component Option: ListRow {
        id: option

        property int sortType
        property bool chosen: false

        height: 96
        color: chosen ? Theme.paleTurquoise : Theme.card

        Icon { icon: option.chosen ? "radio_button_checked" : "radio_button_unchecked"; color: option.chosen ? Theme.darkBlue : Theme.faint }
    }

    Script.name: "ChangeSortType"
    color: Theme.page
    decorations: CloseButton {}

    SheetTitle { localizeKey: "str_sort_popup_title"; setUpper: true }
    Column {
        objectName: "options"
        width: parent.width
        spacing: Theme.gap

        Option { objectName: "moreUsed"; sortType: 3; localizeKey: "str_sort_type_more_used" }
        Option { objectName: "lessUsed"; sortType: 4; localizeKey: "str_sort_type_less_used" }
        Option { objectName: "moreError"; sortType: 2; localizeKey: "str_sort_type_more_error" }
        Option { objectName: "lessError"; sortType: 1; localizeKey: "str_sort_type_less_error" }
    }
    PillButton { objectName: "okButton"; localizeKey: "str_sort_btn" }
}
