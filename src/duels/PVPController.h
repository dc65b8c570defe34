#pragma once

#include "app/base/ServerError.h"
#include "app/base/Waiter.h"
#include "duels/ChallengePtr.h"
#include "duels/model/ChallengesInfo.h"
#include "engine/scene/Owner.h"
#include "engine/scene/Shared.h"

#include <set>

/// Holds the learner's duels and rating battles, and keeps them in step with the server and the bot's save.
class PVPController : public Owner, public Shared<PVPController> {
public:
    /// Fetches the server's battles and loads the bot's saved duels.
    void LoadChallenges();
    /// Fetches the server's battles.
    void UpdateChallenges();
    void chelegesFromServer(const std::vector<ChallengesInfo>& list, WWWError error);

    /// Appends the match, or merges it into the copy that the list holds. A declined duel leaves the list.
    void AddChallenge(ChallengesInfo challenge);
    void RemoveChallenge(int serverId);
    /// For a duel that the server no longer holds: withdrawn, or the other player's account deleted. Removes it,
    /// closes its windows and tells the learner.
    void showDuelIsGone(int serverId);
    /// Brings the server's copy of a duel into the list, which a copy here has missed, then runs `done`. A failure is
    /// shown after `done`.
    void reloadDuel(int serverId, WaiterDel done = {});

    /// Both are empty for a match that is not in the list.
    ChallengePtr getChallengeByServerId(int serverId) const;
    ChallengePtr getChallengeById(const QString& id) const;
    const std::vector<ChallengePtr>& getAllChallenges() const { return _challenges; }
    /// Running matches, but for those in which the opponent has not moved for a day.
    std::vector<ChallengePtr> getCurrentChallenges() const;
    std::vector<ChallengePtr> getPastChallenges() const;
    /// Board duels that were played to their end.
    std::vector<ChallengePtr> getPastOnlineChallenges() const;

    /// Challenges the user and opens the duel hub over the main window.
    static void ChallengeWhithUserWithCheck(const UserInfo& user);
    /// With `swipeUsers` it is the other player who challenges the learner.
    void CreateChallenge(const UserInfo& playerInfo, bool swipeUsers);
    static ChallengesInfo initAndGetNewChallenge(const UserInfo& playerInfo, bool swipeUsers);

    /// Plays the learner's finished series on cell (i, j); nothing changes when the duel has gone or moved on
    /// meanwhile. Against the bot the waiter is ready at once unless the move won the duel, which the server has yet to
    /// score; against a person it is ready once the server has answered, and a move that it did not take is undone.
    std::shared_ptr<Waiter> setMapElementAnswered(const QString& challengeId, int i, int j,
                                                  const std::vector<QuestionAnswer>& answers);
    /// Whether a move of the learner's in this duel is on its way to the server.
    bool isStoringMove(int serverId) const { return _movesUnderWay.contains(serverId); }
    /// The same for whichever side is to move.
    std::shared_ptr<Waiter> setMapElementAnswered(ChallengesInfo& duel, int i, int j,
                                                  const std::vector<QuestionAnswer>& answers);

    static void ChallengeOfflineWhithUserWithCheck(const UserInfo& user) { instance().CreateOfflinePvp(user); }
    /// Starts a rating battle against the player's stored result.
    void CreateOfflinePvp(const UserInfo& playerInfo);
    static ChallengesInfo initAndGetOfflinePvp(const UserInfo& playerInfo);
    /// Ends a rating battle, which may be the list's own record or a copy of it.
    void setPVPAnswered(ChallengesInfo& challenge, int pvpRightAnsversCount,
                        const std::vector<QuestionAnswer>& answers);

    /// Shows the result of every finished match that has not been seen, unless the learner is busy playing.
    static void ShowNewResults();
    /// Grants the next halo when the learner has won often enough.
    static void checkOreolId();

    /// The "mode_id" of analytics events.
    static QString getGameTypeName(GameType type);
    static QString getGameTypeIconName(GameType type);

private:
    /// The server keeps every match but the bot's, once it has numbered it.
    static bool isOnServer(const ChallengesInfo& match);
    /// Of the matches in `asked`, those that the server's `list` lacks: it no longer holds them.
    void dropMissing(const std::set<int>& asked, const std::vector<ChallengesInfo>& list);
    ChallengePtr findCopyOf(const ChallengesInfo& challenge) const;
    void UpdateChallenge(const ChallengePtr& old, ChallengesInfo newRecord);
    void append(const ChallengePtr& challenge);
    static void countWinOnce(const ChallengesInfo& duel);
    /// Sends a move of the learner's to the server. The waiter is ready once the server has answered.
    std::shared_ptr<Waiter> storeMove(const ChallengesInfo& before, const ChallengesInfo& played);
    /// Shows the learner where a duel stands after a move that the server did not take. `closedBoard`: the move had
    /// ended the duel, and so closed its board.
    void moveWasNotStored(int serverId, bool closedBoard, const std::shared_ptr<Waiter>& waiter);

    /// In the order of arrival.
    std::vector<ChallengePtr> _challenges;
    /// The server ids of the duels whose latest move awaits the server's answer.
    std::multiset<int> _movesUnderWay;
    /// The local ids of the results that have shown by themselves since the start.
    std::set<QString> _resultsShown;
};
