import QtQuick
import Tarvelo

Sheet {
    Script.name: "ChangeLangPopup"
    color: Theme.page
    spacing: Theme.gap

    SheetTitle { localizeKey: "str_native_language_title" }
    SheetText { localizeKey: "str_native_language_text"; color: Theme.muted }
    ListRow { objectName: "ru"; sprite: "flag_ru"; iconColor: Theme.white; iconSize: 64; text: "Русский" }
    ListRow { objectName: "es"; sprite: "flag_es"; iconColor: Theme.white; iconSize: 64; text: "Español" }
    ListRow { objectName: "pt"; sprite: "flag_pt"; iconColor: Theme.white; iconSize: 64; text: "Português" }
    ListRow { objectName: "en"; sprite: "flag_en"; iconColor: Theme.white; iconSize: 64; text: "English" }
}
