#include "backend/Server.h"

#include "backend/Housekeeping.h"
#include "backend/Secrets.h"
#include "backend/api/Router.h"
#include "backend/net/HttpService.h"
#include "backend/net/Network.h"
#include "backend/net/PushHub.h"
#include "backend/services/Accounts.h"
#include "backend/services/Battles.h"
#include "backend/services/Chat.h"
#include "backend/services/CloudSaves.h"
#include "backend/services/Reports.h"
#include "backend/services/Transfers.h"
#include "backend/services/Users.h"
#include "backend/services/Versions.h"
#include "backend/store/Database.h"
#include "backend/store/PrivateFiles.h"
#include "backend/store/RecordRoom.h"
#include "backend/store/SaveRoom.h"

#include <fstream>

namespace backend {
namespace {

constexpr std::size_t signingKeyLength = 16;

std::string loadOrMakeKey(const std::filesystem::path& file)
{
    if (!std::filesystem::exists(file))
        writePrivateFile(file, randomText(signingKeyLength) + '\n');
    std::string key;
    if (!(std::ifstream(file) >> key))
        throw std::runtime_error("Cannot read a signing key from " + file.string());
    return key;
}

/// Makes the data folder and fills in what the options leave to it.
ServerOptions completed(ServerOptions options)
{
    if (options.dataDir.empty())
        throw std::invalid_argument("The server needs a data folder");
    initSecrets();
    makePrivateFolder(options.dataDir);
    if (options.signingKey.empty())
        options.signingKey = loadOrMakeKey(options.dataDir / "signing.key");
    while (options.publicUrl.ends_with('/'))
        options.publicUrl.pop_back();
    return options;
}

} // namespace

/// In order of need: the HTTP service comes last, so it stops before anything that its calls use.
struct Server::Parts {
    explicit Parts(ServerOptions chosen) : options(completed(std::move(chosen))) { network.start(); }

    ServerOptions options;
    // First, so that every socket stays open until all the parts that might write to one have gone.
    Network network;
    Database database{options.dataDir / "server.db3", options.clock};
    PushHub pushHub{network, options.listenAddress, options.pushPort};
    Router router{options, database, pushHub};

    Users users{router, database};
    Accounts accounts{router, database, options};
    RecordRoom recordRoom{database, {.perAddress = options.recordsPerAddress, .diskReserve = options.diskReserve}};
    Battles battles{router, database, recordRoom};
    Chat chat{router, database, recordRoom};
    SaveRoom saveRoom{database,
                      {.perAddress = options.savesPerAddress,
                       .perId = options.savesPerId,
                       .inAll = options.savesInAll,
                       .diskReserve = options.diskReserve}};
    CloudSaves cloudSaves{router, database, saveRoom};
    Transfers transfers{router, database, saveRoom, options.deviceLimit};
    Reports reports{router, database, options.reportBytesKept};
    Versions versions{router, options};
    // Before the HTTP service, so that no chore runs while a call is being torn down with it.
    Housekeeping housekeeping{options.housekeepingInterval, options.log};

    HttpService http{network, options.listenAddress, options.port, router, options};
};

Server::Server(ServerOptions options) : _parts(std::make_unique<Parts>(std::move(options)))
{
    Accounts& accounts = _parts->accounts;
    _parts->housekeeping.add("expired codes", [&accounts] { accounts.forgetExpired(); });
    _parts->housekeeping.add("outbox", [&accounts] { accounts.pruneOutbox(); });
    Transfers& transfers = _parts->transfers;
    _parts->housekeeping.add("expired transfers", [&transfers] { transfers.forgetExpired(); });
    _parts->housekeeping.start();
}

Server::~Server()
{
    // No byte moves from here on; the calls that are being answered finish as the HTTP service goes.
    _parts->network.stop();
}

int Server::port() const
{
    return _parts->http.port();
}

int Server::pushPort() const
{
    return _parts->pushHub.port();
}

std::string Server::url() const
{
    const ServerOptions& options = _parts->options;
    if (!options.publicUrl.empty())
        return options.publicUrl;
    const bool isIpv6 = options.listenAddress.find(':') != std::string::npos;
    const std::string host = isIpv6 ? '[' + options.listenAddress + ']' : options.listenAddress;
    return "http://" + host + ':' + std::to_string(port());
}

const std::string& Server::signingKey() const
{
    return _parts->options.signingKey;
}

const std::string& Server::identity() const
{
    return _parts->database.identity();
}

bool Server::isOnline(int userId) const
{
    return _parts->pushHub.isOnline(userId);
}

std::vector<std::string_view> Server::calls() const
{
    return _parts->router.calls();
}

void Server::housekeepNow()
{
    _parts->housekeeping.runNow();
}

} // namespace backend
