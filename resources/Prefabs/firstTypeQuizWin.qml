import QtQuick
import Tarvelo

QuizPage {
    id: page

    readonly property real variantPitch: Math.min(144, (hint.y - contentTop) * 0.138)

    // Each keeps its place when a hint hides the others.
    component Variant: PillButton {
        property int row

        y: row * parent.height / parent.count
        height: parent.height / parent.count - Theme.gap
        radius: Theme.radius
        drop: Theme.drop
        color: Theme.card
        textColor: Theme.black
        textSize: 36
    }

    Script.name: "FirstTypeQuiz"

    QuestionCard {
        height: variants.y - y - Theme.margin

        Label {
            objectName: "transcriptionText"
            width: parent.width
            height: 44
            size: Theme.large
            color: Theme.muted
            align: Qt.AlignHCenter
        }
        SoundButton { anchors.horizontalCenter: parent.horizontalCenter }
    }
    Item {
        id: variants

        property int count: 4

        objectName: "variants"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: hint.visible ? hint.top : parent.bottom; bottomMargin: 8 }
        width: page.contentWidth
        height: count * page.variantPitch

        Variant { objectName: "variant0"; row: 0 }
        Variant { objectName: "variant1"; row: 1 }
        Variant { objectName: "variant2"; row: 2 }
        Variant { objectName: "variant3"; row: 3 }
    }
    HintButton { id: hint; anchors { bottom: parent.bottom; bottomMargin: Theme.margin } }
}
