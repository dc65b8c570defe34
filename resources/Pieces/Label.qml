import QtQuick
import Tarvelo

// Text that code supplies.
TextItem {
    size: Theme.body
    color: Theme.ink
}
