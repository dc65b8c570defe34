import QtQuick
import Tarvelo

ChartBar {
    Script.name: "RowLineRedProgress"
    height: parent ? parent.height : 0

    ChartBar { objectName: "progress" }
}
