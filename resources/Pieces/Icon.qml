import QtQuick
import Tarvelo

// A Material icon by name. From code: setSprite("icon:check").
Sprite {
    property string icon
    property real size: 48

    name: icon ? "icon:" + icon : ""
    width: size
    height: size
    color: Theme.darkBlue
}
