/*
 * Turns pending notices into transient systemd timers, each of which runs a busctl command that
 * shows one notice. The units share a prefix derived from the data folder, and that prefix is how
 * a later run finds and stops them without a stored list.
 */
#include "platform/notifications/UserTimers.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QProcess>

namespace {

constexpr int folderTagLength = 8;

void tellServiceManager(const QString& program, const QStringList& arguments)
{
    if (!QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/systemd"))
        return;
    QProcess process;
    process.setProgram(program);
    process.setArguments(QStringList{"--user", "--quiet"} + arguments);
    // Detached, so the command survives the app's exit; its outcome is not awaited.
    process.startDetached();
}

/// systemd would read a dollar sign as the start of a variable.
QString literal(QString text)
{
    return text.replace('$', "$$");
}

QStringList notifyCommand(const DesktopNotice& notice)
{
    // The arguments follow the signature: each empty array is written as its count, "0", and the
    // hints as "1", then key, type and value. The "--" keeps busctl from reading the closing -1 as
    // an option.
    QStringList command{"busctl", "--user", "--", "call"};
    command << DesktopNotice::service << DesktopNotice::path << DesktopNotice::service << "Notify" << "susssasa{sv}i";
    // It replaces none, has no icon and no actions, and carries one hint.
    command << DesktopNotice::appName << "0" << "" << literal(notice.summary) << literal(notice.body) << "0";
    return command << "1" << "category" << "s" << notice.category << QString::number(DesktopNotice::defaultTimeout);
}

} // namespace

UserTimers::UserTimers(const QString& dataFolder)
{
    const QByteArray hash = QCryptographicHash::hash(dataFolder.toUtf8(), QCryptographicHash::Md5);
    _unitPrefix = "tarvelo-reminder-" + hash.toHex().first(folderTagLength) + '-';
}

void UserTimers::set(const std::vector<DesktopNotice>& notices) const
{
    int number = 0;
    for (const DesktopNotice& notice : notices) {
        // Units are numbered from 1. The time is marked as UTC because systemd would otherwise
        // read it as local, and the accuracy is set because its default lets a timer fire up to a
        // minute late.
        const QStringList timer{"--collect", "--unit=" + _unitPrefix + QString::number(++number),
                                "--on-calendar=" + notice.dueUtc.toString("yyyy-MM-dd HH:mm:ss") + " UTC",
                                "--timer-property=AccuracySec=1s", "--"};
        tellServiceManager("systemd-run", timer + notifyCommand(notice));
    }
}

void UserTimers::cancelAll() const
{
    // systemctl matches the pattern itself; no shell is involved.
    tellServiceManager("systemctl", {"stop", _unitPrefix + "*.timer"});
}
