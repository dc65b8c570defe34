/*
 * Gathers what support needs for one contact and hands it over in a fixed order: logs first, then
 * a copy of the progress, then the mail. A random id made at the start heads each log and goes
 * into the mail, which is how the pieces are matched later. The mail comes last because its text
 * must hold the transfer code, known only after the upload has answered. The helpers above the
 * routines build the mail's text line by line and leave out facts that are not known.
 */
#include "server/support/MailToUs.h"

#include "app/base/Logger.h"
#include "app/base/Utils.h"
#include "engine/core/Clock.h"
#include "engine/scene/Application.h"
#include "platform/BuildSettings.h"
#include "platform/desktop/Desktop.h"
#include "server/game/ServerConnector.h"
#include "server/geo/GeoLocation.h"
#include "server/transfer/SaveTransfer.h"
#include "storage/DBBehaviour.h"
#include "storage/DBController.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace {

// The pause also sets how long the learner waits: ten log files add at least 3 seconds before the
// mail opens.
constexpr int supportIdLength = 8;
/// Keeps the server's log endpoint from being flooded when a device has many logs.
constexpr double pauseBetweenLogs = 0.3;
constexpr auto productName = "Tarvelo";

// The id takes the first line and the log starts on the second, so each post can be matched to its
// mail by itself.
void sendLog(const QString& tsId, const QString& text)
{
    ServerConnector::sendEventToOurServer(tsId + "\n" + text);
}

// A file that cannot be opened gives the same empty text as an empty file, and `sendLogs` passes
// over both.
QString readLog(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// Each line of the body starts on a line of its own.
class MailBody {
public:
    void add(const QString& name, const QString& value) { _text += "\n" + name + value; }
    void addUnlessBlank(const QString& name, const QString& value)
    {
        if (!value.trimmed().isEmpty())
            add(name, value);
    }
    const QString& text() const { return _text; }

private:
    // Room for the learner's own words above the facts.
    QString _text = "\n\n";
};

void addPlace(MailBody& body)
{
    const std::optional<Quorvin::GeoInfo> place = GeoLocation::GetGeoInfo();
    if (!place)
        return;
    // What the reply lacks is empty.
    const Quorvin::Location& location = place->Location;
    // One of the two is enough. With the code "DE" and no name the line reads "Country:  (DE)".
    if (!location.Country.Code.isEmpty() || !location.Country.Name.isEmpty())
        body.add("Country: ", location.Country.Name + " (" + location.Country.Code + ")");
    if (!location.Region.Name.isEmpty())
        body.add("Region: ", location.Region.Name);
}

void addAccounts(MailBody& body)
{
    body.addUnlessBlank("GoogleId: ", sw().GoogleId());
    body.addUnlessBlank("GoogleEmail: ", sw().GoogleEmail());
    body.addUnlessBlank("FacebookId: ", sw().FacebookId());
    body.addUnlessBlank("FacebookEmail: ", sw().FacebookEmail());
    body.addUnlessBlank("AppleUserId: ", sw().AppleUserId());
    body.addUnlessBlank("AppleEmail: ", sw().AppleEmail());
    // The VK id is a number with 0 for no account, and "0" is not blank, so `addUnlessBlank` would
    // let it through.
    if (sw().VkUserId() != 0)
        body.add("VkUserId: ", toText(sw().VkUserId()));
    body.addUnlessBlank("VkEmail: ", sw().VkEmail());
    body.addUnlessBlank("Email: ", sw().Email());
}

QString mailBody(const QString& contactTS)
{
    MailBody body;
    // An empty name leaves the value alone on its line.
    body.add({}, productName);
    body.add("Platform: ", Application::platformName());
    body.add("Version: ", Application::version());
    body.add("OS: ", Application::operatingSystem());
    body.add("Device: ", Application::deviceModel());
    body.add("Memory: ", toText(Application::systemMemoryMegabytes()));
    body.add("Date: ", Clock::now().toString());
    body.add("contactTS: ", contactTS);
    body.add("Account: ", sw().getPlayerName());
    body.add("ServerId: ", toText(sw().ServerUserId()));
    body.add("Session: ", toText(sw().getSessionNumber()));
    addPlace(body);
    addAccounts(body);
    return body.text();
}

/// Percent-encoded as UTF-8, with blanks as %20: some mail clients would show a "+" as it is.
QString escaped(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text)).replace("+", "%20");
}

} // namespace

Routine MailToUs::mailToUs(MailToUsDel del)
{
    const QString tsId = Utils::GetRandomString(supportIdLength);
    co_await sendLogs(tsId);
    // The same two conditions that `transferSave` sets for an upload. Without them the mail
    // carries the bare support id.
    if (DBController::Instance() && sw().getServerId() > 0) {
        Pending<QString> code;
        co_await SaveTransfer::transferSaveToTS(
            [done = code.callback()](const QString& transferCode, WWWError) { done(transferCode); });
        // With the id "abcd1234" and the code "_42" this gives "abcd1234/_42"; the mail and the
        // event below carry the same text.
        const QString contactTS = tsId + "/" + co_await code;
        sendMail(contactTS);
        ServerConnector::sendEventToOurServer(contactTS);
    } else {
        sendMail(tsId);
    }
    if (del)
        del();
}

// The id is taken by value because the routine goes on after its caller's expression has ended.
Routine MailToUs::sendLogs(QString tsId)
{
    co_await nextFrame();
    if (const Ref<Logger> logger = Logger::Instance()) {
        const QString current = logger->getCurrentLog();
        if (!current.isEmpty())
            sendLog(tsId, current);
        co_await seconds(pauseBetweenLogs);
    }
    const QDir folder(Logger::getLogDirPath());
    if (folder.exists()) {
        // The list is taken once, so a log file created during the pauses is not sent.
        for (const QFileInfo& file : folder.entryInfoList(QDir::Files)) {
            if (!file.filePath().contains(Logger::LogFile))
                continue;
            if (const QString text = readLog(file.filePath()); !text.isEmpty())
                sendLog(tsId, text);
            co_await seconds(pauseBetweenLogs);
        }
    }
    co_await nextFrame();
}

void MailToUs::sendMail(const QString& contactTS)
{
    const QString address = BuildSettings::instance().text("support.email");
    const QString subject = QString(productName) + "%20feedback";
    // The subject is already encoded by hand; passing it through `escaped` too would turn its %20
    // into %2520.
    Desktop::instance().openUrl("mailto:" + address + "?subject=" + subject + "&body=" + escaped(mailBody(contactTS)));
}
