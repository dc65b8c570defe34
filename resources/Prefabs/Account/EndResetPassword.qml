import QtQuick
import Tarvelo

Page {
    Script.name: "EndResetPasswordWindow"

    Header { id: header; localizeKey: "str_reset_title"; setUpper: true }
    ScrollView {
        anchors { fill: parent; topMargin: header.height }

        Column {
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * x
            spacing: Theme.gap

            Mascot { anchors.horizontalCenter: parent.horizontalCenter; width: 200 }
            SheetText { localizeKey: "str_reset_new_password"; color: Theme.muted }
            InputField {
                objectName: "fieldPassword"
                icon: "lock"
                secret: true
                maximumLength: 64
                rightPadding: Theme.touch
                placeholderKey: "str_login_password_hint"

                IconButton { objectName: "imgEye"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } icon: "visibility"; iconColor: Theme.darkBlue }
            }
            SheetText { localizeKey: "str_register_password_rule"; size: Theme.small; color: Theme.muted }
            PillButton { objectName: "mainButton"; localizeKey: "str_reset_save_password" }
        }
    }
}
