#pragma once

#include "app/base/ServerError.h"
#include "engine/scene/Routine.h"
#include "server/accounts/AccountRecords.h"

/// The client of the account server. Each operation is a routine, to be started or awaited by the caller, that runs
/// one request and then calls exactly one of its two callbacks; either may be empty. Stopping the routine drops both.
///
/// An error's `Status` is not 0 only when the server itself gave one in the reply's body. Otherwise `Code` is
/// `noInternetCode`, the HTTP status of a failed exchange, or 0: no status arrived, or the reply made no sense.
namespace Quorvin::QuorvinServer {

template <class... Reply>
using Success = std::function<void(const Reply&...)>;
using Failure = std::function<void(const ServerError&)>;

inline constexpr int noInternetCode = 1111;

/// Whether the build talks to the test server.
bool isTest();
QString rootUrl();
bool IsInternetAvailable();

Routine RegisterViaEmail(EmailData emailData, Success<LoginResponse> success, Failure error);
Routine LoginViaEmail(EmailData emailData, Success<LoginResponse> success, Failure error);
Routine LoginViaSocial(SocialRecord socialData, Success<LoginResponse> success, Failure error);

Routine GenerateEmailCode(EmailOnly emailOnly, Success<SentCode> success, Failure error);
Routine CheckEmailCode(EmailCode emailCode, Success<> success, Failure error);
Routine ChangePassword(ChangePasswordData changePassword, Success<LoginResponse> success, Failure error);

/// Gives up after the few seconds that start-up can spare.
Routine GetForceUpdate(Success<ForceUpdateInfo> success, Failure error);
/// Hides the loader when it ends, whether or not it showed it.
Routine CheckServerAvaliable(std::function<void(bool)> callback, bool showLoader);

/// An error with `Status` 404 means that the account has no cloud save.
Routine GetUserDumpInfo(Success<UserSave> success, Failure error);
/// Stores the progress as the account's cloud save.
Routine UploadDump(Success<SaveUpload> success, Failure error);
/// Replaces the progress with the cloud save. After an error the progress is as it was.
Routine DownloadDump(Success<> success, Failure error);
Routine DeleteUser(Success<> success, Failure error);

/// An unsigned GET of any site, with the time-out of start-up.
Routine GetText(QString url, Success<QString> success, std::function<void()> error);
Routine CheckSiteAvaliable(QString url, std::function<void()> errorCallback, std::function<void()> avaliableCallback);

} // namespace Quorvin::QuorvinServer
