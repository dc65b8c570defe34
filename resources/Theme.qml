pragma Singleton
import QtQuick

// Every colour, text size and measure that templates may use.
QtObject {
    readonly property color page: "#F3F7F8"
    readonly property color card: "#FFFFFF"
    readonly property color ink: "#12303B"
    readonly property color muted: "#5F7780"
    readonly property color faint: "#9FB1B8"
    readonly property color line: "#DCE5E8"
    readonly property color darkBlue: "#006C8F"
    readonly property color paleBlue: "#DCE9EE"
    readonly property color turquoise: "#00E2CC"
    readonly property color paleTurquoise: "#DCF9F5"
    readonly property color green: "#A6D221"
    readonly property color darkGreen: "#5F9400"
    readonly property color paleGreen: "#E4F2BC"
    readonly property color red: "#FF004F"
    readonly property color paleRed: "#FFE0E9"
    readonly property color gold: "#FFC233"
    readonly property color grey: "#EEEEEE"
    readonly property color white: "#FFFFFF"
    readonly property color black: "#000000"
    readonly property color clear: "#00000000"

    readonly property int small: 22
    readonly property int body: 28
    readonly property int large: 32
    readonly property int heading: 40
    readonly property int huge: 72

    readonly property int margin: 24
    readonly property int gap: 16
    readonly property int radius: 24
    readonly property int drop: 4
    readonly property int touch: 88
    readonly property int headerHeight: 104

    // The colour for text on the given ground.
    function inkOn(ground) {
        return 0.299 * ground.r + 0.587 * ground.g + 0.114 * ground.b > 0.55 || ground.a < 0.5 ? ink : white
    }
}
