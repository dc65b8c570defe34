import QtQuick
import Tarvelo

Sheet {
    Script.name: "AddFavoritePopup"
    spacing: Theme.gap

    SheetTitle { localizeKey: "str_favorites"; setUpper: true }
    Avatar { objectName: "avatar"; anchors.horizontalCenter: parent.horizontalCenter; width: 128 }
    Label { objectName: "playerName"; width: parent.width; size: Theme.large; weight: Font.Bold; maxLines: 1; align: Qt.AlignHCenter }
    Label { objectName: "question"; width: parent.width; align: Qt.AlignHCenter }
    SheetText { localizeKey: "str_add_favorites_info"; size: Theme.small; color: Theme.muted }
    PillButton {
        objectName: "addButton"

        Icon { objectName: "removeIcon"; x: 40; anchors.verticalCenter: parent.verticalCenter; icon: "delete_outline"; color: Theme.white }
    }
    QuietButton { objectName: "closeButton" }
}
