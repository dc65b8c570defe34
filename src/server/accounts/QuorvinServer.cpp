/*
 * Offers the account server's operations as routines built in layers. An operation makes a
 * `Request`, and `fetch` or `perform` adds the check that suits its reply: the first reads a
 * record, the second just rules out a web page. Both go through `send` to `MakeRequest`. A reply
 * that arrives but cannot be used is turned into an error by `fail`, so callers learn of it the
 * same way as of a failed exchange. `GetText` stands apart and talks to `Http` directly.
 */
#include "server/accounts/QuorvinServer.h"

#include "app/base/Constants.h"
#include "engine/core/Log.h"
#include "platform/net/Http.h"
#include "server/accounts/AccountJson.h"
#include "server/accounts/AccountRequest.h"
#include "server/http/ServerEndpoint.h"
#include "server/http/Timeouts.h"
#include "storage/DBController.h"
#include "storage/saves/SaveArchive.h"
#include "ui/overlay/Loader.h"

namespace Quorvin::QuorvinServer {

namespace {

// Lets a callback be empty: calling an empty `std::function` directly would throw.
template <class... Values>
void tell(const std::function<void(const Values&...)>& callback, const Values&... values)
{
    if (callback)
        callback(values...);
}

/// For what goes wrong on this side of the wire.
void fail(const Failure& error, const QString& message)
{
    Log::error("QuorvinServer | {0}", message);
    // No `Status` or `Code` is given, because neither the server nor HTTP reported the fault.
    tell(error, ServerError{.Name = toText(WWWError::WrongData), .Message = message});
}

Request request(RequestType type, const QString& path, const QString& body = {})
{
    return {.Query = rootUrl() + path, .RequestType = type, .Body = body};
}

QString ownPath(const QString& prefix)
{
    // With the prefix "/users/" and the user id 42 this gives "/users/42". The id is read when the
    // operation builds its request, not when the reply arrives.
    return prefix + QString::number(sw().ServerUserId());
}

// `MakeRequest` calls its callbacks without testing them. The wrapper makes an empty `error`
// harmless, but `success` is passed on as it is and must not be empty; `fetch`, `perform` and
// `DownloadDump` pass lambdas of their own.
Routine send(Request request, std::function<void(const QByteArray&)> success, Failure error)
{
    return MakeRequest(std::move(request), std::move(success),
                       [error = std::move(error)](const ServerError& reason) { tell(error, reason); });
}

template <class Record>
Routine fetch(Request request, std::optional<Record> (*read)(const QString&), Success<Record> success, Failure error)
{
    // Copies the callbacks, since the reply arrives after this function has returned. `error` is
    // needed twice: here for a reply that makes no sense, and below for an exchange that fails.
    const auto deliver = [read, success, error](const QByteArray& body) {
        if (const std::optional<Record> record = read(QString::fromUtf8(body)))
            tell(success, *record);
        else
            fail(error, "The reply cannot be read");
    };
    return send(std::move(request), deliver, error);
}

/// For an operation whose reply tells nothing, but must still be the server's and not some web page.
Routine perform(Request request, Success<> success, Failure error)
{
    const auto deliver = [success, error](const QByteArray& body) {
        // Leading white space is skipped, so a page that starts with a line break is caught too.
        // An empty body passes as success.
        if (body.trimmed().startsWith('<'))
            fail(error, "The reply is a web page");
        else
            tell(success);
    };
    return send(std::move(request), deliver, error);
}

Routine logIn(Request request, Success<LoginResponse> success, Failure error)
{
    return fetch(std::move(request), AccountJson::readLoginResponse, std::move(success), std::move(error));
}

Routine fetchSettings(double timeout, Success<ForceUpdateInfo> success, Failure error)
{
    return fetch({.Query = rootUrl() + "/settings", .timeout = timeout}, AccountJson::readForceUpdateInfo,
                 std::move(success), std::move(error));
}

// Unpacks the archive into a file of its own, has `DBController` import it, and then removes that
// file. An archive that cannot be unpacked ends the work before anything is written.
bool importSave(const QByteArray& archive)
{
    Log::info("DownloadDump | byte array length: {0}", archive.size());
    const std::optional<QByteArray> file = SaveArchive::unpack(archive);
    const QString path = DBController::GetDatabasePath(DatabaseType::questionsDB_Sync, PathType::Root);
    // The order matters: `file` may be dereferenced only after the first test has passed.
    if (!file || !DatabaseFiles::write(path, *file))
        return false;
    Log::info("DownloadDump | Before import | decompresedBuff.Length: {0}", file->size());
    const bool imported = DBController::Instance()->ImportSave();
    if (imported)
        Log::info("DownloadDump | Save imported");
    // Runs after a failed import as well, which is why the outcome is held in a variable instead
    // of being returned at once.
    DBController::DeleteTempSave(path);
    return imported;
}

} // namespace

bool isTest()
{
    return BuildSettings::instance().flag("server.isTest");
}

QString rootUrl()
{
    return ServerEndpoint::instance().rootUrl();
}

// Reachability is tested first, and only then does the value from `PrefsConstants` decide.
// `CheckServerAvaliable` is the one that puts the question to the server.
bool IsInternetAvailable()
{
    if (!ServerEndpoint::instance().isReachable()) {
        Log::info("IsInternetAvaliable | NetworkReachability.NotReachable");
        return false;
    }
    const bool available = PrefsConstants::QuorvinServerAvaliable();
    Log::info("IsInternetAvaliable | {0}", available);
    return available;
}

Routine RegisterViaEmail(EmailData emailData, Success<LoginResponse> success, Failure error)
{
    return logIn(request(RequestType::POST, "/users/register-by-email", AccountJson::write(emailData)),
                 std::move(success), std::move(error));
}

Routine LoginViaEmail(EmailData emailData, Success<LoginResponse> success, Failure error)
{
    return logIn(request(RequestType::PUT, "/users/log-in-by-email", AccountJson::write(emailData)), std::move(success),
                 std::move(error));
}

Routine LoginViaSocial(SocialRecord socialData, Success<LoginResponse> success, Failure error)
{
    return logIn(request(RequestType::PUT, "/users/sign-in-by-social-network", AccountJson::write(socialData)),
                 std::move(success), std::move(error));
}

Routine GenerateEmailCode(EmailOnly emailOnly, Success<SentCode> success, Failure error)
{
    return fetch(request(RequestType::PUT, "/users/generate-email-recovery-code", AccountJson::write(emailOnly)),
                 AccountJson::readSentCode, std::move(success), std::move(error));
}

Routine CheckEmailCode(EmailCode emailCode, Success<> success, Failure error)
{
    // Success means only that the server did not refuse the code; nothing in the reply's body is
    // read.
    return perform(request(RequestType::PUT, "/users/check-email-recovery-code", AccountJson::write(emailCode)),
                   std::move(success), std::move(error));
}

Routine ChangePassword(ChangePasswordData changePassword, Success<LoginResponse> success, Failure error)
{
    // The reply is read like that of a log-in, so the caller gets the account's user id along with
    // the change.
    return logIn(request(RequestType::POST, "/users/change-password", AccountJson::write(changePassword)),
                 std::move(success), std::move(error));
}

Routine GetForceUpdate(Success<ForceUpdateInfo> success, Failure error)
{
    return fetchSettings(Timeouts::startUp(), std::move(success), std::move(error));
}

Routine CheckServerAvaliable(std::function<void(bool)> callback, bool showLoader)
{
    if (showLoader)
        Loader::Show();
    // Awaited, not returned, because the loader must be hidden after the exchange. The callback
    // runs before that, with the loader still up. It gets false for a refusal or an unreadable
    // reply just as for a lost connection.
    co_await fetchSettings(
        Timeouts::request(), [callback](const ForceUpdateInfo&) { callback(true); },
        [callback](const ServerError&) { callback(false); });
    Loader::Hide();
}

Routine GetUserDumpInfo(Success<UserSave> success, Failure error)
{
    co_await fetch(request(RequestType::GET, ownPath("/saves/meta/")), AccountJson::readUserSave, success, error);
}

Routine UploadDump(Success<SaveUpload> success, Failure error)
{
    // Read before the request is built, so a failure here sends nothing.
    const std::optional<QByteArray> save = DBController::Instance()->GetDatabaseBytes();
    if (!save) {
        fail(error, "The progress cannot be read");
        co_return;
    }
    Request upload = request(RequestType::POST, ownPath("/saves/upload/"));
    upload.UploadFile = true;
    upload.Bodies = {{"dump", "save.gz", *save}};
    // Travels as a form field beside the file, so "Data-Hash" does not cover it.
    upload.AddictionalData = {{"meta", AccountJson::write(SaveMeta{ww().getCountLearnedOrSkipedWords()})}};
    co_await fetch(upload, AccountJson::readSaveUpload, success, error);
}

Routine DownloadDump(Success<> success, Failure error)
{
    Request download = request(RequestType::GET, ownPath("/saves/download/"));
    // Selects the longer kind of time-out, that for transfers, and keeps the archive's bytes out
    // of the log.
    download.DownloadFile = true;
    // A reply that arrived whole is not yet a success: that is told only after the import has
    // worked.
    const auto install = [success, error](const QByteArray& archive) {
        if (importSave(archive))
            tell(success);
        else
            fail(error, "The cloud save cannot be imported");
    };
    co_await send(download, install, error);
}

Routine DeleteUser(Success<> success, Failure error)
{
    co_await perform(request(RequestType::DELETE, ownPath("/users/")), success, error);
}

Routine GetText(QString url, Success<QString> success, std::function<void()> error)
{
    Pending<HttpReply> pending;
    // Goes around `MakeRequest`, so the URL is used as given, no signature is added, and the body
    // is not searched for a refusal. The caller hears of a failure without its reason.
    Http::send({.url = url, .timeout = Timeouts::startUp()}, pending.callback());
    const HttpReply reply = co_await pending;
    if (reply.result == HttpResult::Success)
        tell(success, reply.text());
    else
        tell(error);
}

Routine CheckSiteAvaliable(QString url, std::function<void()> errorCallback, std::function<void()> avaliableCallback)
{
    // The callbacks change places: `GetText` takes success first, this function takes the error
    // first. The text is dropped, as its arrival is answer enough.
    return GetText(
        std::move(url), [avaliableCallback](const QString&) { tell(avaliableCallback); }, std::move(errorCallback));
}

} // namespace Quorvin::QuorvinServer
