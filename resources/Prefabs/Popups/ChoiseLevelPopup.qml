import QtQuick
import Tarvelo
import "../elements/home"

Sheet {
    property real apearTime: 0
    property real disapearTime: 0.5

    Script.name: "ChoiseLevelPopup"
    color: Theme.page
    spacing: Theme.gap

    SheetTitle { localizeKey: "str_choise_level_title" }
    SheetText { localizeKey: "str_choise_level_info"; color: Theme.muted }
    ChoiceCard { objectName: "beginerButton"; sprite: "emoji:🌱"; nameKey: "str_choise_level_beginer"; infoKey: "str_choise_level_beginer_info" }
    ChoiceCard { objectName: "intermidButton"; sprite: "emoji:🌿"; nameKey: "str_choise_level_intermidiate"; infoKey: "str_choise_level_intermidiate_info" }
    ChoiceCard { objectName: "advancedButton"; sprite: "emoji:🌳"; nameKey: "str_choise_level_advanced"; infoKey: "str_choise_level_advanced_info" }
    SheetText { localizeKey: "str_choise_level_change_course"; size: Theme.small; color: Theme.muted; valign: Qt.AlignVCenter }
    QuietButton { objectName: "loginButton"; localizeKey: "str_choise_level_login" }
}
