import QtQuick
import Tarvelo

// "firstButton" and "secondButton", side by side.
Row {
    id: pair

    readonly property real buttonWidth: (width - spacing) / 2

    width: parent.width
    spacing: Theme.gap

    PillButton { objectName: "firstButton"; width: pair.buttonWidth; textSize: Theme.body }
    PillButton { objectName: "secondButton"; width: pair.buttonWidth; textSize: Theme.body }
}
