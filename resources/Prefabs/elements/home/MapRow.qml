import QtQuick
import Tarvelo

// What the lessons and exams of the small map have in common.
CardButton {
    id: row

    width: parent.width
    height: 120

    Label { objectName: "levelNameLabel"; id: name; x: 128; y: 20; height: 40; weight: Font.Bold; color: Theme.darkBlue }
    Label { objectName: "levelInfo"; x: name.x; y: 62; width: row.width - x - 136; height: 36; maxLines: 1; size: Theme.small; color: Theme.muted }
    Badge { objectName: "repeateIcon"; z: 1; x: row.width - width + 6; y: -6; visible: false }
}
