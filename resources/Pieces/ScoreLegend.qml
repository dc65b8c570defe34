import QtQuick
import Tarvelo

// Explains the two colours of score rows.
Row {
    id: legend

    component Entry: Row {
        property alias color: dot.color
        property alias localizeKey: caption.localizeKey

        spacing: 8

        Box { id: dot; anchors.verticalCenter: parent.verticalCenter; width: 20; height: width; radius: width / 2 }
        Caption { id: caption; size: Theme.small; color: Theme.muted }
    }

    anchors.horizontalCenter: parent.horizontalCenter
    spacing: Theme.margin

    Entry { objectName: "info"; color: Theme.green; localizeKey: "str_word_statistic_info" }
    Entry { color: Theme.red; localizeKey: "str_word_statistic_error_info" }
}
