import QtQuick
import Tarvelo

// Text from the string table, kept in the learner's language.
Label {
    property string localizeKey
    property bool setUpper: false

    Script.name: "UITextElement"
}
