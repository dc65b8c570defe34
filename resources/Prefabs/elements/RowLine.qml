import QtQuick
import Tarvelo

ChartBar {
    Script.name: "RowLine"
    color: Theme.turquoise
}
