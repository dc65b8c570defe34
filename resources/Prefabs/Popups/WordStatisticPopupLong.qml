import QtQuick
import Tarvelo

WordCard {
    QuietButton { objectName: "removeFromLikedBtn"; localizeKey: "str_remove_from_liked"; color: Theme.paleRed; textColor: Theme.red }
}
