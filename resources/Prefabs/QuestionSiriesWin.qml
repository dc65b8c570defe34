import QtQuick
import Tarvelo

Page {
    Script.name: "QuestionSiriesWin"
}
