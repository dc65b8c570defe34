import QtQuick
import Tarvelo

Sheet {
    Script.name: "ChangeRaitingType"
    color: Theme.page
    spacing: Theme.gap
    decorations: CloseButton {}

    SheetTitle { localizeKey: "str_choise_lesson_type_title"; setUpper: true }
    SheetText { localizeKey: "str_choise_lesson_type_info"; color: Theme.muted }
    ListRow { objectName: "variantsButton"; sprite: "variantsModeIcon"; localizeKey: "str_choise_variant" }
    ListRow { objectName: "lettersButton"; sprite: "keyboardModeIcon"; localizeKey: "str_type_word_in_keyboard" }
    ListRow { objectName: "keyboardButton"; sprite: "fullKeyboardModeIcon"; localizeKey: "str_type_word_in_full_keyboard" }
}
