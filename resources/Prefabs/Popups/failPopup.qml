import QtQuick
import Tarvelo

Sheet {
    Script.name: "failPopup"

    Icon { anchors.horizontalCenter: parent.horizontalCenter; icon: "replay_circle_filled"; size: 140; color: Theme.red }
    SheetTitle {}
    SheetText {}
    PillButton { objectName: "okButton" }
}
