import QtQuick
import Tarvelo

Sheet {
    Script.name: "CantFoundPlayer"

    SheetTitle { localizeKey: "str_match_playerSearch"; setUpper: true }
    EmptyState { icon: "search_off"; localizeKey: "str_match_cantFindPlayer"; bottomPadding: Theme.gap }
    PillButton { objectName: "okButton"; localizeKey: "str_ok" }
}
