import QtQuick
import Tarvelo

Page {
    // One of the four marks under the name; its children make up the picture.
    component Mark: CardButton {
        id: mark

        default property alias picture: frame.data
        property alias localizeKey: caption.localizeKey

        width: parent.width / 4
        height: 176
        drop: 0
        data: [
            Item { id: frame; anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 116; height: width },
            Caption { id: caption; x: 4; y: 132; width: mark.width - 8; height: 32; maxLines: 1; size: Theme.small; color: Theme.muted; align: Qt.AlignHCenter }
        ]
    }
    component Disc: Box {
        anchors.fill: parent
        radius: width / 2
    }
    // Rows that share one card.
    component Group: Card {
        default property alias rows: column.data

        width: parent.width
        height: column.height
        data: Column { id: column; width: parent.width }
    }
    component Heading: Caption {
        x: Theme.margin
        width: parent.width - 2 * x
        height: 40
        valign: Qt.AlignBottom
        size: Theme.small
        weight: Font.Bold
        color: Theme.muted
        setUpper: true
    }
    component Entry: ListRow {
        height: 92
        drop: 0
        iconSize: 44
    }
    component Link: Entry {
        Icon { icon: "chevron_right"; size: 40; color: Theme.faint }
    }
    component Track: Box {
        property alias knobX: knob.x

        width: 88
        height: 48
        radius: height / 2

        Box { id: knob; y: 5; width: 38; height: width; radius: width / 2; color: Theme.white }
    }
    component Switch: Entry {
        Item {
            width: 88
            height: 48

            Track { objectName: "on"; color: Theme.green; knobX: 45 }
            Track { objectName: "off"; color: Theme.line; knobX: 5 }
        }
    }

    Script.name: "ProfileWin"

    Header { id: header; localizeKey: "str_profile_title"; setUpper: true }
    ScrollView {
        anchors { fill: parent; topMargin: header.height }

        Column {
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * x
            spacing: Theme.gap

            Group {
                CardButton {
                    objectName: "nameButton"
                    width: parent.width
                    height: 128
                    drop: 0

                    Label {
                        id: name
                        objectName: "playerName"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 24
                        width: parent.width - 160
                        height: 52
                        maxLines: 1
                        size: Theme.heading
                        weight: Font.Bold
                        color: Theme.darkBlue
                        align: Qt.AlignHCenter
                    }
                    Icon { x: (parent.width + Math.min(name.implicitWidth, name.width)) / 2 + 12; y: 34; icon: "edit"; size: 32; color: Theme.faint }
                    Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 78; size: Theme.small; color: Theme.muted; localizeKey: "str_push_to_change_name" }
                }
                Row {
                    x: 8
                    width: parent.width - 2 * x
                    bottomPadding: 8

                    Mark {
                        objectName: "avatarButton"
                        localizeKey: "str_avatar"

                        Disc { objectName: "avatarBack" }
                        Disc { anchors.margins: 8; color: Theme.card }
                        Sprite { objectName: "avatarImage"; anchors.centerIn: parent }
                    }
                    Mark {
                        objectName: "rankButton"
                        localizeKey: "str_rank"

                        RankBadge { anchors.centerIn: parent; width: 120 }
                    }
                    Mark {
                        objectName: "levelButton"
                        localizeKey: "str_level"

                        Disc { color: Theme.darkBlue }
                        Label { objectName: "levelValue"; anchors.centerIn: parent; size: 1.25 * Theme.heading; weight: Font.Bold; color: Theme.white }
                    }
                    Mark {
                        objectName: "languageButton"
                        localizeKey: "str_from_lang"

                        Disc { color: Theme.paleBlue }
                        Sprite { objectName: "flag"; anchors.centerIn: parent; width: 76; height: width }
                    }
                }
            }

            Heading { localizeKey: "str_profile_settings" }
            Group {
                Switch { objectName: "soundSwitch"; icon: "volume_up"; localizeKey: "str_sound" }
                Switch { objectName: "notifySwitch"; icon: "notifications"; localizeKey: "str_notification" }
                Switch { objectName: "notifyWordsSwitch"; icon: "translate"; localizeKey: "str_notification_words" }
            }

            Heading { localizeKey: "str_profile_account" }
            Group {
                Item {
                    objectName: "synchronized"
                    width: parent.width
                    height: 104

                    Icon { x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; icon: "cloud_done"; size: 44; color: Theme.green }
                    Label { id: method; objectName: "socialName"; x: 92; y: 20; weight: Font.Bold }
                    Icon { objectName: "appleMark"; x: method.x + method.width + 8; y: 20; icon: "apple"; size: 30; color: Theme.ink }
                    Caption { x: 92; y: 56; width: parent.width - x - Theme.margin; height: 30; maxLines: 1; size: Theme.small; color: Theme.muted; localizeKey: "str_profile_synchronized" }
                }
                Link { objectName: "resyncButton"; icon: "sync"; localizeKey: "str_profile_resync" }
                Link { objectName: "loginButton"; icon: "account_circle" }
                Link { objectName: "deleteButton"; icon: "delete_outline"; iconColor: Theme.red; textColor: Theme.red; localizeKey: "str_profile_delete_data" }
            }

            Heading { localizeKey: "str_profile_transfer_info" }
            Group {
                Link { objectName: "sendSaveButton"; icon: "file_upload"; localizeKey: "str_profile_transfer_from_here" }
                Link { objectName: "receiveSaveButton"; icon: "file_download"; localizeKey: "str_profile_transfer_to_here" }
            }

            Heading { localizeKey: "str_profile_about" }
            Group {
                Link { objectName: "mailButton"; icon: "mail_outline"; localizeKey: "str_email" }
                Link { objectName: "policyButton"; icon: "lock_outline"; localizeKey: "str_privacy_policy" }
                Link { objectName: "termsButton"; icon: "description"; localizeKey: "str_termsofuse" }
            }

            Label { objectName: "version"; width: parent.width; height: 48; size: Theme.small; color: Theme.muted; align: Qt.AlignHCenter }
        }
    }
}
