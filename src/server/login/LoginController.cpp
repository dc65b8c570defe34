/*
 * Takes an account from the server's answer to a logged-in, synced device, and handles backup and
 * log-out. Social and e-mail log-ins meet in AfterLoginCallback(), which stores the account first
 * and then runs DumpSync(). That compares the learned words of device and cloud, moves the save in
 * one direction or not at all, and on success leads to loggedIn(), which closes the log-in
 * windows. The stored user id and log-in method are the shared state: they change inside
 * tryStoring(), and followUser() then brings the socket and the challenges into line.
 */
#include "server/login/LoginController.h"

#include "app/base/QuorvinExtensions.h"
#include "app/base/Session.h"
#include "duels/PVPController.h"
#include "duels/socket/SoketController.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "home/map/MainWinContaner.h"
#include "home/profile/ProfileWin.h"
#include "server/accounts/QuorvinServer.h"
#include "server/login/RegisterPopup.h"
#include "server/login/SyncDecision.h"
#include "server/login/social/FacebookLoginController.h"
#include "server/login/social/GoogleSignInDemo.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "storage/content/Localization.h"
#include "ui/UIManager.h"
#include "ui/WinManager.h"
#include "ui/overlay/Loader.h"
#include "ui/popups/PopupManager.h"

using namespace Quorvin;

REGISTER_COMPONENT(LoginController);

namespace {

constexpr int noCloudSave = 404;

// Joins several lambdas into one visitor. A record type without a matching lambda fails to
// compile, so a new log-in provider cannot be forgotten in the visits below.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

LoginMethod methodOf(const SocialRecord& record)
{
    return std::visit(Overloaded{[](const GoogleData&) { return LoginMethod::Google; },
                                 [](const FacebookData&) { return LoginMethod::Facebook; },
                                 [](const VkData&) { return LoginMethod::VK; },
                                 [](const AppleData&) { return LoginMethod::Apple; }},
                      record);
}

// Copies the record into the wider variant, which also has room for e-mail data. Pop-ups and
// AfterLoginCallback() can then treat social and e-mail log-ins alike.
LoginCallbackData::Record widen(const SocialRecord& record)
{
    return std::visit([](const auto& data) { return LoginCallbackData::Record(data); }, record);
}

bool isLoginWindow(WindowType type)
{
    return type == WindowType::Login || type == WindowType::Register || type == WindowType::StartResetPassword ||
           type == WindowType::EndResetPassword;
}

void redrawAfterLogin()
{
    CommandDispatcher::SendEvent(CommandInt(MainWinContaner::MAP_UPDATE_ALL_LESSONS, 4));
    CommandDispatcher::SendEvent(CommandInt(MainWinContaner::MAP_UPDATE_LEVEL_BTN, 4));
    CommandDispatcher::SendEvent(Command(MainWinContaner::MAP_UPDATE_CHAPTER_STATE));
    CommandDispatcher::SendEvent(CommandInt(MainWinContaner::ACTIVE, 4));
    CommandDispatcher::SendEvent(CommandInt(ProfileWin::UPDATE_REG_BUTTON_STATE, 0));
}

} // namespace

QString recordTypeName(const LoginCallbackData::Record& record)
{
    return std::visit(Overloaded{[](const EmailData&) { return QString("Quorvin.EmailData"); },
                                 [](const GoogleData&) { return QString("GoogleData"); },
                                 [](const FacebookData&) { return QString("FacebookData"); },
                                 [](const VkData&) { return QString("VkData"); },
                                 [](const AppleData&) { return QString("AppleData"); }},
                      record);
}

void LoginController::LoginViaSocial(SocialRecord data)
{
    startRoutine(signInSocial(std::move(data)));
}

// The record is taken by value because the routine outlives the call that started it. The
// callbacks may refer to local variables, as these stay alive in the suspended routine until the
// awaited call is over.
Routine LoginController::signInSocial(SocialRecord data)
{
    std::visit(
        [](auto& record) {
            // Overwrites whatever the caller put there. The id is that of the user stored so far,
            // which is 0 after a log-out.
            record.id = sw().getServerId();
            record.clientVersion = Application::version();
        },
        data);
    const QString typeName = recordTypeName(widen(data));
    std::optional<LoginResponse> reply;
    std::optional<ServerError> failure;
    co_await QuorvinServer::LoginViaSocial(
        data, [&reply](const LoginResponse& answer) { reply = answer; },
        [&failure](const ServerError& error) { failure = error; });
    if (reply) {
        AfterLoginCallback({.LoginMethod = methodOf(data), .LoginResponse = *reply, .SocialData = widen(data)});
        co_return;
    }
    const ServerError error = failure.value_or(ServerError{});
    Log::info("LoginController | LoginViaSocial: {0}", QuorvinExtensions::ParseServerError(error));
    PopupManager::ShowLoginErrorPopup("LoginViaSocial", typeName, error);
}

void LoginController::AfterLoginCallback(LoginCallbackData loginCallbackData)
{
    // Must be read before SetLoginData() replaces it. Going from user 0 to user 57 reconnects at
    // once, while logging in again as 57 leaves the connection alone until the sync is done.
    const int previousUser = sw().getServerId();
    // An account that finds no room is not taken on: the device stays as it was, and the learner may log in again.
    if (!tryStoring([&] { SetLoginData(loginCallbackData); })) {
        // The spinner of the log-in, which the sync would have taken over.
        Loader::Hide();
        return;
    }
    if (sw().getServerId() != previousUser)
        followUser();
    const QString typeName = recordTypeName(loginCallbackData.SocialData);
    const auto synced = guard([this, loginCallbackData](bool) { loggedIn(loginCallbackData); });
    // Captures the name by value, since this runs after AfterLoginCallback() has returned.
    const auto failed = [typeName](const ServerError& error) {
        Log::info("LoginController | error");
        // The log-in itself stands: only the progress did not come into line.
        CommandDispatcher::SendEvent(CommandInt(ProfileWin::UPDATE_REG_BUTTON_STATE, 0));
        PopupManager::ShowLoginErrorPopup("AfterLoginCallback", typeName, error);
    };
    startRoutine(DumpSync(synced, failed));
}

// Runs once the sync has succeeded, whether the save went up, came down or stayed where it was.
void LoginController::loggedIn(const LoginCallbackData& data)
{
    // A downloaded save brings the settings of the device that made it. On a full disk the account stays as the save
    // left it, and the next sync sets it again.
    tryStoring([&] { SetLoginData(data); });
    // Here without comparing ids, unlike before the sync: a download may have replaced the stored
    // data in between.
    followUser();
    if (sw().getLoginMethod() == LoginMethod::Google)
        GoogleSignInDemo::Instance()->Disconnect();
    Session::instance().startRoutine(PopupManager::ShowLoginSuccessPopup(
        "AfterLoginCallback", recordTypeName(data.SocialData), data.LoginResponse.id, [] {}));
    redrawAfterLogin();
    // Asked afresh on each call because the loop below changes the stack. With no window left it
    // gives WindowTypeNone, which is not a log-in window and so ends the loop.
    const auto currentType = [] {
        const Ref<Window> current = WinManager::instance().getCurrentWindow();
        return current ? current->winType : WindowType::WindowTypeNone;
    };
    // Kept from before the windows are pulled, so that the log line at the end names the window in
    // which the log-in finished.
    const WindowType type = currentType();
    if (isLoginWindow(type)) {
        // The log-in windows are done with: back from the profile must not lead into them again.
        while (isLoginWindow(currentType()))
            WinManager::instance().PullWin(true);
        // Pulling the log-in windows may have uncovered the profile already; showing it again
        // would put a second one on top.
        if (currentType() != WindowType::WindowTypeProfile)
            UIManager::Show(WindowType::WindowTypeProfile, eTranslation::TranslationNone);
    }
    Log::info("LoginController | success | {0}", getPrefabNameForWindowType(type).section('/', -1));
}

// Writes the id, the method and the fields of the one provider in the record; those of other
// providers keep their values. It runs twice per successful log-in, before and after the sync, so
// it must give the same result when repeated. Both callers wrap it in tryStoring(), as a write can
// fail for lack of room.
void LoginController::SetLoginData(const LoginCallbackData& loginCallbackData)
{
    sw().setServerUserId(loginCallbackData.LoginResponse.id);
    sw().setLoginMethod(loginCallbackData.LoginMethod);
    std::visit(Overloaded{
                   [](const EmailData& data) { sw().setEmail(data.email); },
                   [](const GoogleData& data) {
                       sw().setGoogleEmail(data.googleEmail);
                       sw().setGoogleId(data.googleUserId);
                   },
                   [](const FacebookData& data) {
                       sw().setFacebookEmail(data.facebookEmail);
                       sw().setFacebookId(data.facebookUserId);
                   },
                   [](const AppleData& data) {
                       sw().setAppleEmail(data.appleEmail);
                       sw().setAppleUserId(data.appleUserId);
                   },
                   [](const VkData& data) {
                       sw().setVkUserId(data.vkontakteUserId);
                       sw().setVkEmail(data.vkontakteEmail);
                   },
               },
               loginCallbackData.SocialData);
}

// Both callbacks are taken by value because they are needed after the suspensions. The spinner is
// shown here and not hidden here, so whoever receives the outcome has to see to it.
Routine LoginController::DumpSync(SyncSuccess syncSuccess, SyncError syncError)
{
    Loader::Show();
    std::optional<UserSave> cloud;
    std::optional<ServerError> failure;
    co_await QuorvinServer::GetUserDumpInfo([&cloud](const UserSave& save) { cloud = save; },
                                            [&failure](const ServerError& error) { failure = error; });

    // Stands when the server answers 404: the account has no save yet, so there is nothing to
    // compare and the device's save goes up.
    SyncAction action = SyncAction::Upload;
    if (cloud) {
        const int localCount = ww().getCountLearnedOrSkipedWords();
        Log::info("LoginController | GetUserDumpInfo | realLearned: {0}", localCount);
        // A cloud save without meta data gives no count, which is passed on as such and not as 0,
        // so that decideSync() can tell the two apart.
        const std::optional<int> cloudCount =
            cloud->meta ? std::optional(cloud->meta->LearnedWordsCount) : std::nullopt;
        action = decideSync(localCount, cloudCount);
    } else if (failure && failure->Status == noCloudSave) {
        Log::info("LoginController | Login_Callback | (userSave.Status == 404)");
    } else {
        // Any other failure leaves the state of the cloud unknown. Stopping here keeps an upload
        // from overwriting a save that could not be looked at.
        syncError(failure.value_or(ServerError{}));
        co_return;
    }

    const auto done = [syncSuccess] { syncSuccess(false); };
    // After a download the texts and the map are refreshed before success is reported, so
    // loggedIn() opens its pop-up and windows over data already in use.
    if (action == SyncAction::Download)
        co_await QuorvinServer::DownloadDump(
            [done] {
                followSave();
                done();
            },
            syncError);
    else if (action == SyncAction::Upload)
        co_await QuorvinServer::UploadDump([done](const SaveUpload&) { done(); }, syncError);
    else
        done();
}

// A method for which toText() has no name counts as not logged in. In that case nothing is
// uploaded here: the pop-up leads to the log-in window, and a log-in there brings its own sync.
void LoginController::BackupSave()
{
    const LoginMethod method = sw().getLoginMethod();
    if (toText(method).isEmpty() || method == LoginMethod::NotLogged) {
        Log::info("LoginController | BackupSave | if 1");
        RegisterPopup::Push([] {
            Log::info("LoginController | BackupSave | RegisterPopup Push");
            UIManager::Show(WindowType::Login, eTranslation::TranslationNone);
        });
        return;
    }
    Log::info("LoginController | BackupSave | UploadSave");
    startRoutine(backup());
}

Routine LoginController::backup()
{
    std::optional<UserSave> cloud;
    std::optional<ServerError> failure;
    co_await QuorvinServer::GetUserDumpInfo([&cloud](const UserSave& save) { cloud = save; },
                                            [&failure](const ServerError& error) { failure = error; });
    // A 404 passes, since a first backup has no save to find. Other failures end the backup,
    // because the comparison below would be impossible.
    if (failure && failure->Status != noCloudSave) {
        PopupManager::ShowDumpUploadErrorPopup();
        co_return;
    }
    // Another device may have learned more under this account since this one last synced.
    const int localCount = ww().getCountLearnedOrSkipedWords();
    // With 120 words in the cloud and 100 on the device, the cloud save is kept. Equal counts, or
    // a cloud save without meta data, still lead to an upload.
    if (cloud && cloud->meta && cloud->meta->LearnedWordsCount > localCount) {
        Log::info("LoginController | BackupSave | kept the cloud save of {0} words over the device's {1}",
                  cloud->meta->LearnedWordsCount, localCount);
        co_return;
    }
    co_await QuorvinServer::UploadDump({}, [](const ServerError&) { PopupManager::ShowDumpUploadErrorPopup(); });
}

void LoginController::SignOutAll()
{
    // Read first, because the block below resets it and the provider's own log-out depends on it.
    const LoginMethod method = sw().getLoginMethod();
    // A log-out that finds no room leaves the device logged in, as the profile then shows.
    if (!tryStoring([] {
            sw().setLoginMethod(LoginMethod::NotLogged);
            sw().setServerUserId(0);
        })) {
        CommandDispatcher::SendEvent(CommandInt(ProfileWin::UPDATE_REG_BUTTON_STATE, 0));
        return;
    }
    // The device is already logged out at this point. An exception from the provider is therefore
    // just logged, and followUser() still runs.
    try {
        if (method == LoginMethod::Google)
            GoogleSignInDemo::Instance()->SignOut();
        else if (method == LoginMethod::Facebook)
            FacebookLoginController::Instance()->LogOut();
    } catch (const std::exception& error) {
        Log::error("SignOut from {0} error:\n{1}", method, error.what());
    }
    followUser();
}

// Has to follow each change of the stored user id, log-out included, so that the socket and the
// challenges do not stay with the previous user.
void LoginController::followUser()
{
    SoketController::instance().Connect();
    PVPController::instance().LoadChallenges();
}

// For a save that has just replaced the local data. It refreshes the language as well as the map,
// since the save brings settings with it; when it belongs to a log-in, redrawAfterLogin() follows
// with the remaining map events.
void LoginController::followSave()
{
    Localization::RefreshActiveTextsLocalization();
    CommandDispatcher::SendEvent(Localization::LOCAL_UPDATED);
    CommandDispatcher::SendEvent(MainWinContaner::MAP_UPDATE_ALL_LESSONS);
    CommandDispatcher::SendEvent(Command(MainWinContaner::MAP_UPDATE_CHAPTER_STATE));
    CommandDispatcher::SendEvent(CommandInt(ProfileWin::UPDATE_REG_BUTTON_STATE, 0));
}
