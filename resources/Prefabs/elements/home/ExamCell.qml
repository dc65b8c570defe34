import QtQuick
import Tarvelo

MapCell {
    id: cell

    Script.name: "SquerExamButton"
    color: Theme.paleTurquoise

    ExamTrophy { x: (cell.width - width) / 2; y: cell.badgeY; width: cell.badgeSize }
    ExamButtonStars { x: (cell.width - 3 * size) / 2; y: cell.height - 41 }
}
