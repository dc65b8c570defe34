import QtQuick
import Tarvelo

CardButton {
    Script.name: "SearchWordElem"
    width: parent.width
    height: Theme.touch

    Label { objectName: "txtEn"; x: Theme.margin; y: 6; width: mark.x - x - Theme.gap; height: 40; maxLines: 1 }
    Label { objectName: "txtNative"; x: Theme.margin; y: 42; width: mark.x - x - Theme.gap; height: 38; maxLines: 1; color: Theme.muted }
    AddMark { id: mark }
}
