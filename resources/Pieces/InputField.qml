import QtQuick
import Tarvelo

// One line of input or, with `wraps`, a box of them. The enter key submits.
Box {
    id: field

    property alias text: input.text
    property alias placeholderKey: placeholder.localizeKey
    property alias maximumLength: input.maximumLength
    property alias icon: glyph.icon
    property bool secret: false
    property bool wraps: false
    property int textSize: Theme.body
    property real rightPadding: Theme.margin
    readonly property bool editing: input.activeFocus

    signal submitted
    // The alias's own change signal does not reach a C++ connection, so the input's is passed on.
    signal inputChanged

    function beginEditing() { input.forceActiveFocus() }
    function endEditing() { input.focus = false }

    width: parent.width
    height: Theme.touch
    radius: Theme.radius
    color: Theme.card
    borderWidth: editing ? 3 : 2
    borderColor: editing ? Theme.darkBlue : Theme.line
    onEnabledChanged: if (!enabled) endEditing()

    Icon { id: glyph; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; size: 40; color: Theme.muted }
    Caption {
        id: placeholder
        objectName: "placeholder"
        anchors { fill: input; leftMargin: input.leftPadding; topMargin: input.topPadding }
        visible: !input.text && !input.preeditText
        size: field.textSize
        color: Theme.muted
        valign: field.wraps ? Qt.AlignTop : Qt.AlignVCenter
    }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: glyph.name ? 76 : Theme.margin; rightMargin: field.rightPadding }
        topPadding: field.wraps ? Theme.margin : 0
        clip: true
        font { family: "Roboto"; pixelSize: field.textSize; hintingPreference: Font.PreferNoHinting }
        color: Theme.ink
        selectionColor: Theme.turquoise
        selectedTextColor: Theme.ink
        selectByMouse: true
        activeFocusOnTab: true
        echoMode: field.secret ? TextInput.Password : TextInput.Normal
        wrapMode: field.wraps ? TextInput.Wrap : TextInput.NoWrap
        verticalAlignment: field.wraps ? TextInput.AlignTop : TextInput.AlignVCenter
        onAccepted: field.submitted()
        onTextChanged: field.inputChanged()
    }
}
