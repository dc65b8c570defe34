import QtQuick
import Tarvelo

Page {
    Script.name: "StartResetPasswordWindow"

    Header { id: header; localizeKey: "str_reset_title"; setUpper: true }
    ScrollView {
        anchors { fill: parent; topMargin: header.height }

        Column {
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * x
            spacing: Theme.gap

            Mascot { anchors.horizontalCenter: parent.horizontalCenter; width: 200 }
            InputField { objectName: "fieldEmail"; icon: "mail"; maximumLength: 254; placeholderKey: "str_login_email_hint" }
            SheetText { objectName: "txtCode"; localizeKey: "str_login_reset_hint"; color: Theme.muted }
            InputField { objectName: "fieldCode"; icon: "pin"; maximumLength: 9; placeholderKey: "str_login_code_hint" }
            PillButton { objectName: "mainButton"; localizeKey: "str_login_send_code" }
        }
    }
}
