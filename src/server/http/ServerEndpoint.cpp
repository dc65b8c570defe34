#include "server/http/ServerEndpoint.h"

#include "backend/Server.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "platform/BuildSettings.h"
#include "platform/net/Network.h"
#include "storage/DBBehaviour.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

bool isTestServer()
{
    return BuildSettings::instance().flag("server.isTest");
}

std::chrono::system_clock::time_point appTime()
{
    using namespace std::chrono;
    // The server's clock counts nanoseconds, which hold the years 1678 to 2261 only; a clock set beyond stops there.
    constexpr auto latest = duration_cast<milliseconds>(system_clock::time_point::max().time_since_epoch());
    const milliseconds now(Clock::utcNow().toQt().toMSecsSinceEpoch());
    return system_clock::time_point(std::clamp(now, -latest, latest));
}

} // namespace

ServerEndpoint::ServerEndpoint()
{
    const QString host = BuildSettings::instance().text(isTestServer() ? "server.testHost" : "server.host");
    if (host.isEmpty())
        startBuiltIn();
    else
        useRemote(host.toLower());
}

ServerEndpoint::~ServerEndpoint() = default;

void ServerEndpoint::useRemote(const QString& host)
{
    const BuildSettings& settings = BuildSettings::instance();
    const QString hostName = QUrl("//" + host).host();
    const bool useHTTPS = settings.flag("server.useHTTPS") && !Network::isLoopback(hostName);
    _rootUrl = (useHTTPS ? "https://" : "http://") + host;
    _signatureKey = settings.text(isTestServer() ? "server.testSigningKey" : "server.signingKey");
    _pushHost = settings.text("server.pushHost").isEmpty() ? hostName : settings.text("server.pushHost");
    _pushPort = settings.number("server.pushPort") + (isTestServer() ? 1 : 0);
    _identity = host;
}

void ServerEndpoint::startBuiltIn()
{
    _pushHost = "127.0.0.1";
    const QString folder = Application::dataFolder() + "/server";
    try {
        try {
            _builtIn = makeBuiltIn(folder);
        } catch (const backend::UnreadableData& damage) {
            // Its accounts live on in the learners' own progress as ids only; with a fresh server they start anew.
            _setAsideServerData = setAside(folder + "/server.db3");
            Log::error("ServerEndpoint | the built-in server's data was set aside as {0} | {1}", _setAsideServerData,
                       damage);
            _builtIn = makeBuiltIn(folder);
        }
    } catch (const backend::NewerData& error) {
        _builtInDataIsNewer = true;
        Log::error("ServerEndpoint | the built-in server cannot start: {0}", error);
        return;
    } catch (const std::exception& error) {
        // With no address, every request fails as it would against a server that is down.
        Log::error("ServerEndpoint | the built-in server cannot start: {0}", error);
        return;
    }
    _rootUrl = QString::fromStdString(_builtIn->url());
    _signatureKey = QString::fromStdString(_builtIn->signingKey());
    _pushPort = _builtIn->pushPort();
    _identity = "built-in " + QString::fromStdString(_builtIn->identity());
}

std::unique_ptr<backend::Server> ServerEndpoint::makeBuiltIn(const QString& folder)
{
    return std::make_unique<backend::Server>(backend::ServerOptions{
        .dataDir = folder.toStdString(),
        .testMode = isTestServer() || BuildSettings::instance().flag("testMode"),
        .clock = appTime,
        .log = [](const std::string& line) { Log::info("Server | {0}", line.c_str()); },
    });
}

QString ServerEndpoint::setAside(const QString& path)
{
    QString aside;
    for (int number = 1; aside.isEmpty() || QFileInfo::exists(aside); ++number)
        aside = path + ".unreadable-" + QString::number(number);
    // What SQLite keeps beside the file belongs to it alone, and goes first: left behind, it would be laid over the
    // fresh file.
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        if (QFileInfo::exists(path + side) && !QDir().rename(path + side, aside + side))
            QFile::remove(path + side);
    }
    if (!QDir().rename(path, aside))
        throw std::runtime_error("cannot move " + path.toStdString() + " aside");
    return aside;
}

bool ServerEndpoint::isReachable() const
{
    return Network::instance().isReachable(QUrl(_rootUrl).host());
}

void ServerEndpoint::restoreOwnUser() const
{
    sw().moveServerUsersFromPreferences();
    const QString issuer = sw().getServerUserIssuer();
    if (_identity.isEmpty() || issuer == _identity)
        return;

    // Progress that names no issuer (a new file, or one of an earlier version brought here by hand) may well have its
    // user on the chosen host, but not on a new built-in one. A record of the issuer that cannot be read was written
    // here, most likely by this very server: taking it for another's would give the learner a new player.
    if (issuer.isEmpty() && (!_builtIn || sw().hasServerUserIssuer())) {
        sw().setServerUserIssuer(_identity);
        return;
    }
    if (sw().getServerId() > 0)
        Log::info("ServerEndpoint | the user id {0} belongs to another server", sw().getServerId());
    sw().switchServerUser(_identity);
}
