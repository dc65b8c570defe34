#pragma once

#include "app/base/ServerError.h"

#include <QByteArray>

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <vector>

struct ChallengesInfo;
struct ChatMessageInfo;
struct UserInfo;

using requestResultDel = std::function<void(WWWError)>;
using RequestNumberDel = std::function<void(int id, WWWError)>;
using findMatchDelegate = std::function<void(const std::optional<UserInfo>& player, WWWError)>;
using leaderboardDelegate = std::function<void(const std::vector<UserInfo>& players, WWWError)>;
using userDelegate = std::function<void(const nlohmann::ordered_json& serverSave, WWWError)>;
using battleDelegate = std::function<void(const std::optional<ChallengesInfo>& challenge, WWWError)>;
using battlesDelegate = std::function<void(const std::vector<ChallengesInfo>& challenges, WWWError)>;
using getChatDelDelegate = std::function<void(const std::vector<ChatMessageInfo>& messages, WWWError)>;
using getDontReadedChatSendersDelegate = std::function<void(const std::vector<int>& ids, WWWError)>;
using getSaveVersionDelegate = std::function<void(const QString& version, WWWError)>;
using saveLoadDelegate = std::function<void(int responceCode, const QByteArray& bdata, WWWError)>;
using saveUploadDelegate = std::function<void(const nlohmann::ordered_json& serverSave, WWWError)>;
using glPingDelegate = std::function<void(int responceCode, WWWError)>;

/// The client of the game server. A callback may be empty. It runs on the main thread, at most once: at once when
/// the device is offline or has no server user, else later, so one that captures `this` needs `guard`. On failure its
/// value is empty, or -1 for an id. Nothing is thrown and nothing is retried.
namespace ServerConnector {

QString url();
bool isInternetAvailable();
/// Finds out whether the internet works, which is `WWWError::None`.
void pingGoogle(glPingDelegate del);
bool responceIsHtml(const QString& responceStr);

// Players.

/// The caller stores the new id.
void createUser(RequestNumberDel del);
/// Calls back on failure only.
void loginUser(requestResultDel del);
/// Sends the learner's profile, followed by `addData`.
void updateUser(requestResultDel del = {}, const std::vector<std::pair<QString, int>>& addData = {});
/// Sends the profile together with the learner's result for rating battles.
void updateUserOfflinePvp(requestResultDel del = {});
/// Fetches the learner's two rating positions into the settings.
void UpdatePvpPos(requestResultDel del = {});
/// `WrongData` unless `id` is a positive decimal number.
void FindById(const QString& id, findMatchDelegate del);
/// `EmptyResponse` when the server has nobody to offer.
void FindMatchRandom(findMatchDelegate del);
/// Both store the learner's own position when the list has it.
void GetOnlinePvpRaiting(leaderboardDelegate del);
void GetOfflinePvpRaiting(int course, leaderboardDelegate del);
void addPvpScore(int score, requestResultDel del = {});
/// The "full_data" of the learner's own record.
void GetUserSave(userDelegate del);

// Battles.

void createButtle(const ChallengesInfo& challenge, RequestNumberDel del);
void setButtleStep(const ChallengesInfo& challenge, requestResultDel del);
void GetBattleData(int battleId, battleDelegate del);
/// An unreadable duel is left out and reported to the server.
void GetBattlesList(battlesDelegate del);
void DeleteMatch(int battleID, requestResultDel del);

// Chat.

void sendChatMessage(int enemyId, const QString& message, int battleId, requestResultDel del);
void getDontReadedChatSenders(getDontReadedChatSendersDelegate del);
void setChatMessageViewed(const std::vector<int>& msgIds, requestResultDel del = {});
/// Page 0 is the latest.
void getChatMessage(int enemyId, int page, getChatDelDelegate del);

// Saves under a transfer code. The code is passed as it was typed; one that cannot be a code gives `WrongData`.

void checkVersionOfSave(const QString& code, getSaveVersionDelegate del);
/// Status 409 means that the save has reached its device limit; -1 that nothing was sent.
void loadFileSave(const QString& code, const QString& deviceHash, saveLoadDelegate del);
void loadFileSaveTS(const QString& code, saveLoadDelegate del);
/// A success whose reply is not an object gives null; the caller checks "code" and "size".
void uploadFileSave(const QString& deviceHash, const QByteArray& bddata, saveUploadDelegate del);

/// Reports a text, with facts about the app and the learner. A report that fails is lost.
void sendEventToOurServer(const QString& eventData);

} // namespace ServerConnector
