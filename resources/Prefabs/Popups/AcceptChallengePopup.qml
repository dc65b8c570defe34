import QtQuick
import Tarvelo

Sheet {
    Script.name: "AcceptChallengePopup"
    decorations: CloseButton {}

    SheetTitle { localizeKey: "str_newChallenge"; setUpper: true }
    PlayerIntro {
        SheetText { localizeKey: "str_pvp_invite" }
    }
    PillButton { objectName: "yesButton"; localizeKey: "str_pvp_invite_accept" }
    QuietButton { objectName: "noButton"; localizeKey: "str_pvp_invite_decline" }
}
