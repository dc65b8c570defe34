import QtQuick
import Tarvelo

Cell {
    id: cell

    Script.name: "SquerExamButton"
    color: Theme.paleTurquoise

    Trophy { x: (cell.width - width) / 2; y: cell.badgeY; width: cell.badgeSize }
    ExamStars { x: (cell.width - 3 * size) / 2; y: cell.height - 41 }
}
