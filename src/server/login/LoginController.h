#pragma once

#include "app/base/SingletoneBehaviour.h"
#include "server/login/LoginCallbackData.h"

#include "app/base/ServerError.h"

#include <functional>

/// Completes every log-in: stores the account, brings the progress and the cloud save into line, and reports. It also
/// backs the progress up on demand and signs out.
class LoginController : public SingletoneBehaviour<LoginController> {
public:
    using SyncSuccess = std::function<void(bool)>;
    using SyncError = std::function<void(const Quorvin::ServerError&)>;

    /// Signs a provider's user in on the account server.
    void LoginViaSocial(SocialRecord data);
    void AfterLoginCallback(LoginCallbackData loginCallbackData);
    static void SetLoginData(const LoginCallbackData& loginCallbackData);

    /// Shows the spinner and leaves it for the caller's pop-up to hide. `syncSuccess` gets false.
    Routine DumpSync(SyncSuccess syncSuccess, SyncError syncError);
    /// Uploads the progress now, or invites a learner who is not logged in to log in.
    void BackupSave();
    /// The server user id is 0 afterwards, whatever the provider says.
    void SignOutAll();

    /// Has the push socket and the online duels follow the stored server user; the bot's duels stay the learner's.
    static void followUser();
    /// After a save has taken the place of the progress: the open screens follow its languages, course and account.
    static void followSave();

private:
    Routine signInSocial(SocialRecord data);
    Routine backup();
    void loggedIn(const LoginCallbackData& data);
};
