import QtQuick
import Tarvelo

Page {
    Script.name: "CategoryesListWin"

    Header { id: header; localizeKey: "str_all_categoryes"; setUpper: true }
    ScrollView {
        objectName: "scroll"
        anchors { top: header.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
    }
}
