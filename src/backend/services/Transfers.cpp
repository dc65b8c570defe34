#include "backend/services/Transfers.h"

#include "backend/Secrets.h"
#include "backend/Text.h"
#include "backend/api/JsonBody.h"
#include "backend/api/Refusal.h"
#include "backend/store/Database.h"

namespace backend {
namespace {

/// People copy codes by eye, so characters that look alike are left out.
constexpr std::string_view codeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
constexpr std::size_t codeLength = 8;
constexpr std::string_view supportDevice = "technical_support";
/// Tells an app to fetch the code as a support save.
constexpr char supportMark = '_';
constexpr std::chrono::days lifetime{30};
/// Of each user's transfer codes and, apart from them, support saves. Those of ids that the server does not know
/// stay for their whole lifetime, since nothing tells whose they are.
constexpr int keptPerUser = 10;
constexpr std::size_t longestVersion = 64;
/// Codes that an address may look up in vain before it has to wait; the codes are far too many to be guessed in
/// that time.
constexpr int missesPerAddress = 30;
constexpr std::chrono::minutes missPeriod{15};

/// Case, blanks around the code and the support mark make no difference.
std::string hashOf(std::string_view code)
{
    std::string plain = folded(code);
    plain.erase(0, plain.find_first_not_of(supportMark));
    return sha256Hex(plain);
}

} // namespace

Transfers::Transfers(Router& router, Database& database, SaveRoom& room, int deviceLimit)
    : _database(database),
      _room(room),
      _players(database),
      _deviceLimit(deviceLimit),
      _misses(missesPerAddress, missPeriod)
{
    router.add("POST /dumps/upload/{n}", this, &Transfers::upload, Router::Kind::Upload);
    router.add("GET /dumps/client-version/{code}", this, &Transfers::clientVersion);
    router.add("PUT /dumps/download/{code}", this, &Transfers::download);
    router.add("GET /dumps/download/ts/{code}", this, &Transfers::downloadForSupport);
}

Reply Transfers::upload(const Request& request)
{
    const std::string_view version = request.field("client_version");
    const std::string_view device = request.field("device_hash");
    const std::string_view save =
        verifiedUpload(request, md5Hex(md5Hex(request.field("dump")).append(version).append(device)));

    const bool forSupport = device == supportDevice;
    const std::string code = std::string(forSupport ? 1 : 0, supportMark) + randomText(codeLength, codeAlphabet);
    const int id = request.numbers[0];
    const std::optional<int> owner = _players.ifExists(id);
    // Made room for first, so that the upload is weighed against what stays; a refusal rolls this back.
    _database.run("DELETE FROM transfers WHERE created <= ? OR id IN (SELECT id FROM transfers WHERE user_id = ? AND"
                  " for_support = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                  _database.ago(lifetime), owner, forSupport, keptPerUser - 1);
    _room.admit(request.caller, id, save.size(), SaveRoom::Kind::Transfer);
    _database.run("INSERT INTO transfers (user_id, code_hash, for_support, created, client_version, bytes, uploader,"
                  " uploaded_for, size) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  owner, hashOf(code), forSupport, _database.now(), shortened(version, longestVersion), Blob{save},
                  request.caller, id, static_cast<std::int64_t>(save.size()));
    return Reply::json({{"code", code}, {"size", save.size()}});
}

void Transfers::forgetExpired()
{
    _database.transact(
        [this] { return _database.run("DELETE FROM transfers WHERE created <= ?", _database.ago(lifetime)); });
}

Reply Transfers::clientVersion(const Request& request)
{
    auto row =
        _database.query("SELECT client_version FROM transfers WHERE id = ?", transferBehind(request, Purpose::Device));
    row.executeStep();
    return Reply::json({{"client_version", row.getColumn(0).getString()}});
}

Reply Transfers::download(const Request& request)
{
    const JsonBody body(request.body);
    const int id = transferBehind(request, Purpose::Device);
    admitDevice(id, sha256Hex(body.text("device_hash")));
    return saveOf(id);
}

Reply Transfers::downloadForSupport(const Request& request)
{
    return saveOf(transferBehind(request, Purpose::Support));
}

/// A code works for its own purpose only, or a mark in front of it would get round the device limit.
/// Handlers run one at a time, so no two lookups of one caller slip past the limit together.
int Transfers::transferBehind(const Request& request, Purpose purpose)
{
    const std::int64_t now = _database.now();
    if (const auto wait = _misses.wait(request.caller, now))
        throw Refusal::tooSoon("Too many codes were tried that have no save; try again later", *wait);
    const auto id = _database.number("SELECT id FROM transfers WHERE code_hash = ? AND for_support = ? AND created > ?",
                                     hashOf(request.code), purpose == Purpose::Support, _database.ago(lifetime));
    if (!id) {
        _misses.count(request.caller, now);
        throw Refusal(Status::NotFound, "No save has this code");
    }
    return *id;
}

void Transfers::admitDevice(int transferId, const std::string& device)
{
    const bool isNew =
        _database.run("INSERT OR IGNORE INTO transfer_devices (transfer_id, device) VALUES (?, ?)", transferId, device);
    if (isNew &&
        _database.number("SELECT count(*) FROM transfer_devices WHERE transfer_id = ?", transferId) > _deviceLimit)
        throw Refusal(Status::Conflict, "This code has been used on too many devices");
}

Reply Transfers::saveOf(int transferId)
{
    auto row = _database.query("SELECT bytes FROM transfers WHERE id = ?", transferId);
    row.executeStep();
    return Reply::file(row.getColumn(0).getString());
}

} // namespace backend
