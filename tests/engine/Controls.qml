import QtQuick
import Tarvelo

Page {
    Item {
        x: 100; y: 100; width: 400; height: 200

        Box { objectName: "box"; x: 10; y: 20; width: 40; height: 30 }
    }
    Label { objectName: "label"; y: 320; width: 200 }
    Caption { objectName: "caption"; y: 420; width: 200; localizeKey: "str_quit" }
    InputField { objectName: "field"; y: 500 }
    ScrollView {
        objectName: "list"; y: 600; width: 720; height: 300

        Column {
            Repeater { model: 20; TapArea { objectName: "row" + index; width: 720; height: 100 } }
        }
    }
    DragArea {
        objectName: "pager"; y: 950; width: 720; height: 300

        TapArea { objectName: "page"; anchors.fill: parent }
    }
}
