import QtQuick
import Tarvelo

Box {
    color: Theme.card
    radius: Theme.radius
    drop: Theme.drop
}
