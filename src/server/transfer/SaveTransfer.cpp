#include "server/transfer/SaveTransfer.h"

#include "app/base/CommandDispatcher.h"
#include "app/base/Session.h"
#include "app/base/Utils.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "server/game/ServerConnector.h"
#include "server/http/WireJson.h"
#include "server/login/LoginController.h"
#include "storage/DBBehaviour.h"
#include "storage/DBController.h"
#include "storage/DatabaseFiles.h"
#include "storage/TryStoring.h"
#include "storage/records/JsonValue.h"
#include "storage/saves/SaveArchive.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"

#include <QFile>
#include <QScopeGuard>

#include <nlohmann/json.hpp>

namespace {

/// The server's answer to a download whose save has been opened on as many devices as it may.
constexpr int deviceLimitReached = 409;
constexpr int highestDownloadStatus = 200;
/// Beside the progress file, in the writable folder.
constexpr auto receivedFile = "/_questionsDB.db3";

/// What the server said of an upload.
struct Receipt {
    nlohmann::ordered_json reply;
    WWWError error = WWWError::None;
};

/// The code of a save that arrived whole, or nothing.
QString codeOf(const Receipt& receipt, qsizetype sentBytes)
{
    const auto& reply = receipt.reply;
    if (receipt.error != WWWError::None || !reply.is_object() || !reply.contains("code") || !reply.contains("size"))
        return {};
    const auto& code = reply.at("code");
    if (!code.is_string() && !code.is_number_integer())
        return {};
    try {
        return WireJson::integer(reply.at("size")) == sentBytes ? JsonValue::textForm(code) : QString();
    } catch (const std::exception&) {
        return {};
    }
}

std::optional<QByteArray> readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

/// Packs a reduced copy of the progress, or gives nothing.
Routine packProgress(std::shared_ptr<std::optional<QByteArray>> packed)
{
    const std::optional<QString> copy = DBController::Instance()->createDBCopyForTransfer();
    if (!copy)
        co_return;
    // The copy goes also when the routine is stopped halfway.
    const auto removeCopy = qScopeGuard([path = *copy] { DatabaseFiles::remove(path); });
    co_await nextFrame();
    Pending<bool> reduced;
    co_await DBController::prepareForTransfer(*copy, reduced.callback());
    co_await nextFrame();
    if (!co_await reduced)
        co_return;
    if (const std::optional<QByteArray> file = readWhole(*copy))
        *packed = SaveArchive::pack(*file);
}

void fail(const LoadSaveDelegate& del, const char* key)
{
    if (del)
        del(false, localize(key));
}

bool wasFetched(int status, const QByteArray& bdata, WWWError error)
{
    return error == WWWError::None && status <= highestDownloadStatus && !bdata.isEmpty();
}

void unpackLater(const QByteArray& bdata, const LoadSaveDelegate& del)
{
    Log::info("loadSave  bdata.Length = {0}", bdata.size());
    Session::instance().startRoutine(SaveTransfer::extractSave(bdata, del));
}

/// Shows the received progress everywhere at once.
void refreshAfterLoad()
{
    // The save brings its own languages, course and server user: the screens, the socket and the online duels
    // follow them.
    LoginController::followSave();
    WinManager::instance().ActiveCurrent();
    LoginController::followUser();
}

} // namespace

Routine SaveTransfer::transferSaveForTransfer(TransferSaveDelegate del)
{
    co_await transferSave(Utils::deviceHash(), std::move(del));
}

Routine SaveTransfer::transferSaveToTS(TransferSaveDelegate del)
{
    {
        // These only describe the device to the support; the save goes all the same, and its own message tells how.
        const OwnFailureMessage toldByTheTransfer;
        tryStoring([] {
            sw().setOperatinSystem(Application::operatingSystem());
            sw().setDeviceModel(Application::deviceModel());
            sw().setAppVersion(Application::version());
        });
    }
    co_await transferSave(supportDeviceHash, std::move(del));
}

Routine SaveTransfer::transferSave(QString deviceHash, TransferSaveDelegate del)
{
    if (!DBController::Instance()) {
        del({}, WWWError::WrongData);
        co_return;
    }
    if (!ServerConnector::isInternetAvailable() || sw().getServerId() <= 0) {
        del({}, WWWError::InternetUnavailable);
        co_return;
    }
    const auto packed = std::make_shared<std::optional<QByteArray>>();
    co_await packProgress(packed);
    if (!*packed) {
        del({}, WWWError::WrongData);
        co_return;
    }

    Pending<Receipt> receipt;
    ServerConnector::uploadFileSave(
        deviceHash, **packed,
        [done = receipt.callback()](const nlohmann::ordered_json& reply, WWWError error) { done({reply, error}); });
    const Receipt result = co_await receipt;
    const QString code = codeOf(result, (*packed)->size());
    if (!code.isEmpty())
        del(code, WWWError::None);
    else
        // A save that did not arrive whole has no code worth showing, whatever the server said.
        del({}, result.error == WWWError::None ? WWWError::WrongData : result.error);
}

void SaveTransfer::LoadSavePopup(const QString& code, LoadSaveDelegate del)
{
    if (code.startsWith('_'))
        LoadSavePopupForTS(code, std::move(del));
    else
        checkVersionAndLoad(code, std::move(del));
}

void SaveTransfer::checkVersionAndLoad(const QString& code, LoadSaveDelegate del)
{
    ServerConnector::checkVersionOfSave(code, [code, del](const QString& version, WWWError error) {
        if (error != WWWError::None) {
            Log::info("Wrong version = {0} current = {1}", version, Application::version());
            fail(del, "str_transfer_error");
            return;
        }
        Log::info("version = {0} current = {1}", version, Application::version());
        // Only a newer major or minor version may have changed what a save holds.
        if (Utils::isCurrnetMajorMinorVersionHighOrEqualThen(version))
            loadSave(code, del);
        else
            fail(del, "str_transfer_need_update");
    });
}

void SaveTransfer::loadSave(const QString& code, LoadSaveDelegate del)
{
    ServerConnector::loadFileSave(
        code, Utils::deviceHash(), [del](int status, const QByteArray& bdata, WWWError error) {
            if (wasFetched(status, bdata, error))
                unpackLater(bdata, del);
            else
                fail(del, status == deviceLimitReached ? "str_transfer_device_limit" : "str_transfer_error");
        });
}

void SaveTransfer::LoadSavePopupForTS(const QString& code, LoadSaveDelegate del)
{
    ServerConnector::loadFileSaveTS(code, [del](int status, const QByteArray& bdata, WWWError error) {
        if (wasFetched(status, bdata, error))
            unpackLater(bdata, del);
        else
            fail(del, "str_transfer_error");
    });
}

Routine SaveTransfer::extractSave(QByteArray bdata, LoadSaveDelegate del)
{
    co_await nextFrame();
    const std::optional<QByteArray> unpacked = SaveArchive::unpack(bdata);
    const qsizetype unpackedLength = unpacked ? unpacked->size() : 0;
    Log::info("decompresedBuff.Length = {0} bdata.Length = {1}", unpackedLength, bdata.size());
    // A database is never smaller than its packed form; a shorter result is not one.
    const QString path = DatabaseFiles::path({}, PathType::Root) + receivedFile;
    if (unpackedLength == 0 || unpackedLength <= bdata.size() || !DatabaseFiles::write(path, *unpacked)) {
        fail(del, "str_transfer_error");
        co_return;
    }

    Pending<bool> installed;
    co_await DBController::Instance()->setNewSave(path, installed.callback());
    if (!co_await installed) {
        fail(del, "str_transfer_error");
        co_return;
    }
    if (del)
        del(true, {});
    refreshAfterLoad();
}
