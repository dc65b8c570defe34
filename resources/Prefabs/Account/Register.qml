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

    Script.name: "RegisterWindow"

    Header { id: header; localizeKey: "str_register_title"; setUpper: true }
    ScrollView {
        anchors { fill: parent; topMargin: header.height }

        Column {
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * x
            spacing: Theme.gap

            Mascot { anchors.horizontalCenter: parent.horizontalCenter; width: 200 }
            SheetText { localizeKey: "str_register_intro"; color: Theme.muted }
            InputField { objectName: "fieldEmail"; icon: "mail"; maximumLength: 254; placeholderKey: "str_login_email_hint" }
            PasswordField {}
            SheetText { localizeKey: "str_register_password_rule"; size: Theme.small; color: Theme.muted }
            PillButton { objectName: "registerButton"; localizeKey: "str_register_button" }
        }
    }
}
