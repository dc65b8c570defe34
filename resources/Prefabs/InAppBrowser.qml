import QtQuick
import Tarvelo

Page {
    Script.name: "InAppBrowser"
    color: Theme.card

    Header { id: header }
    ScrollView {
        anchors { top: header.bottom; bottom: done.top; bottomMargin: Theme.gap }
        width: parent.width

        // Only the app's own pages come here, so full HTML is safe.
        Text {
            objectName: "pageText"
            width: parent.width
            padding: Theme.margin + 8
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            font { family: "Roboto"; pixelSize: Theme.body; hintingPreference: Font.PreferNoHinting }
            color: Theme.ink
            lineHeight: 1.1
        }
    }
    PillButton {
        id: done
        objectName: "doneButton"
        anchors { bottom: parent.bottom; bottomMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 2 * Theme.margin
    }
}
