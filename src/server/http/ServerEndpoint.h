#pragma once

#include "engine/scene/Shared.h"

#include <QString>

namespace backend {
class Server;
}

/// The server that this run of the app talks to: the host of the build settings or, with none set, one that is
/// started inside the app on first use.
class ServerEndpoint : public Shared<ServerEndpoint> {
public:
    ServerEndpoint();
    ~ServerEndpoint();

    /// Scheme, host and port, without a trailing slash.
    const QString& rootUrl() const { return _rootUrl; }
    const QString& signatureKey() const { return _signatureKey; }
    /// Where the push socket connects; the port already allows for the test server.
    const QString& pushHost() const { return _pushHost; }
    int pushPort() const { return _pushPort; }
    /// Null unless the server runs inside the app.
    const backend::Server* builtInServer() const { return _builtIn.get(); }

    /// Where the data of the built-in server was put when it could not be read, before the server started afresh;
    /// empty when it could be. Start-up tells the learner.
    const QString& setAsideServerData() const { return _setAsideServerData; }
    /// Whether the built-in server could not start because a newer release wrote its data.
    bool isBuiltInDataNewer() const { return _builtInDataIsNewer; }

    /// Whether the device has a way to the server. One on this machine needs no network.
    bool isReachable() const;

    /// Makes sure that the stored user id is this server's, since on another it would name a stranger. The log-in
    /// at a server used earlier is set aside, and comes back with that server. Call it before the first request.
    void restoreOwnUser() const;

private:
    void useRemote(const QString& host);
    void startBuiltIn();
    static std::unique_ptr<backend::Server> makeBuiltIn(const QString& folder);
    /// Moves a database, with the files that SQLite keeps beside it, to a free name, and yields that name.
    static QString setAside(const QString& path);

    std::unique_ptr<backend::Server> _builtIn;
    QString _rootUrl;
    QString _signatureKey;
    QString _pushHost;
    int _pushPort = 0;
    /// Tells this server from every other; empty when the built-in one could not start.
    QString _identity;
    QString _setAsideServerData;
    bool _builtInDataIsNewer = false;
};
