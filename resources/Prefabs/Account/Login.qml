import QtQuick
import Tarvelo

Page {
    // A password that the eye at its end shows or masks.
    component PasswordField: InputField {
        objectName: "fieldPassword"
        icon: "lock"
        secret: true
        maximumLength: 64
        rightPadding: Theme.touch
        placeholderKey: "str_login_password_hint"

        IconButton { objectName: "imgEye"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } icon: "visibility"; iconColor: Theme.darkBlue }
    }
    // A provider's button: its initials in a disc, then its name.
    component SocialButton: CardButton {
        property alias mark: initials.text
        property alias localizeKey: name.localizeKey

        width: parent.width
        height: Theme.touch + 8
        radius: height / 2
        drop: 0
        borderColor: Theme.line
        borderWidth: 2

        Box {
            id: disc
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 68
            height: width
            radius: width / 2
            color: Theme.paleBlue

            Label { id: initials; anchors.fill: parent; size: Theme.body; weight: Font.Bold; color: Theme.darkBlue; align: Qt.AlignHCenter }
        }
        Caption {
            id: name
            anchors { left: disc.right; right: parent.right; leftMargin: Theme.gap; rightMargin: Theme.margin }
            height: parent.height
            size: Theme.body
            weight: Font.Medium
            color: Theme.ink
            maxLines: 1
        }
    }

    Script.name: "LoginWindow"

    Header { id: header; localizeKey: "str_login_title"; setUpper: true }
    ScrollView {
        anchors { fill: parent; topMargin: header.height }

        Column {
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * x
            spacing: Theme.gap

            SheetText { localizeKey: "str_login_intro"; color: Theme.muted }
            InputField { objectName: "fieldEmail"; icon: "mail"; maximumLength: 254; placeholderKey: "str_login_email_hint" }
            PasswordField {}
            PillButton { objectName: "signInButton"; localizeKey: "str_login_sign_in" }
            QuietButton { objectName: "resetButton"; localizeKey: "str_login_forgot_password" }
            Caption { width: parent.width; height: 56; localizeKey: "str_login_or"; size: Theme.small; color: Theme.muted; align: Qt.AlignHCenter }
            Column {
                objectName: "contSocial"
                width: parent.width
                spacing: Theme.gap
                opacity: 0

                SocialButton { objectName: "btnGoogle"; mark: "G"; localizeKey: "str_login_google" }
                SocialButton { objectName: "btnFacebook"; mark: "f"; localizeKey: "str_login_facebook" }
                SocialButton { objectName: "btnVk"; mark: "VK"; localizeKey: "str_login_vk" }
                SocialButton { objectName: "btnApple"; mark: "A"; localizeKey: "str_login_apple" }
            }
            QuietButton { objectName: "registerButton"; localizeKey: "str_login_create_account" }
            Row {
                width: parent.width
                bottomPadding: Theme.margin

                QuietButton { objectName: "policyButton"; width: parent.width / 2; localizeKey: "str_login_privacy"; color: Theme.clear; textSize: Theme.small }
                QuietButton { objectName: "termsButton"; width: parent.width / 2; localizeKey: "str_login_terms"; color: Theme.clear; textSize: Theme.small }
            }
        }
    }
}
