import QtQuick
import Tarvelo

// TODO(home): the map and its bars.
Page {
    Script.name: "MainWin"
}
