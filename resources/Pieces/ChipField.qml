import QtQuick
import Tarvelo

// Room for three lines of word chips, which line up with the margins of the card that it lies on.
Item {
    objectName: "wordsHolder"
    x: Theme.margin - 30
    width: parent.width - 2 * Theme.margin + 70
    height: 220
}
