#pragma once

#include "duels/model/MapElementInfo.h"
#include "engine/core/DateTime.h"

#include <array>

struct UserInfo;

/// Where a match stands. The numbers travel to the server and to the other player.
enum class StateType {
    TurnPlayer1Atack = 0,
    TurnPlayer2Atack = 1,
    TurnPlayer1Deffence = 2,
    TurnPlayer2Deffence = 3,
    TurnPlayer1Lose = 4,
    TurnPlayer1Win = 5,
    /// Player 2 has not accepted yet.
    TurnAcceptWait = 6,
    TurnDeclined = 7,
    /// A rating battle that is not answered yet.
    TurnCurrent = 8,
};

/// What became of one move. The numbers travel in a duel's JSON.
enum class TurnMark { NotMade = 0, Won = 1, Lost = 2, Tower = 3, AwaitsDefence = 4 };

/// One match: a duel on the board, or a rating battle against another player's stored result. It speaks of player 1
/// and player 2; which of them is the learner is worked out each time from the stored server user id.
struct ChallengesInfo {
    static constexpr int rows = 4;
    static constexpr int columns = 6;
    static constexpr int markedTurns = 6;
    /// Indexed by row `i`, then column `j`.
    using Board = std::array<std::array<MapElementInfo, columns>, rows>;
    /// Indexed by the move's number less one.
    using TurnMarks = std::array<TurnMark, markedTurns>;

    explicit ChallengesInfo(bool isOfflinePvp);

    /// The local id, by which windows and the viewed flags know the match.
    QString id;
    /// The server's battle id, or `newBotServerId`.
    int serverId = 0;
    /// True for a rating battle, which makes no use of the board, the marks, the turns and the scores.
    bool isOfflinePvp;

    /// Player 1 made the match.
    int player1ServId = 0;
    QString player1Name;
    int player1ExamCount = 0;
    QString player1Avatar;
    int player1Lvl = 0;
    int player1Learned = 0;
    int player1Oreol = 0;
    /// The position in the rating that goes with the kind of match.
    int player1Raiting = 0;
    int player1Course = 0;

    int player2ServId = 0;
    QString player2Name;
    int player2ExamCount = 0;
    QString player2Avatar;
    int player2Lvl = 0;
    int player2Learned = 0;
    int player2Oreol = 0;
    int player2Raiting = 0;

    StateType stateType;
    /// UTC.
    DateTime lastChangeTime;
    /// Moves made; an attack and a defence count one each.
    int turnPlayer1 = 0;
    int turnPlayer2 = 0;
    int scorePlayer1 = 0;
    int scorePlayer2 = 0;
    /// Sums in milliseconds, which break a tie.
    int answerTimePlayer1 = 0;
    int answerTimePlayer2 = 0;
    GameType quizType = GameType::GameTypeVariants;
    TurnMarks isPlayer1WinTurn{};
    TurnMarks isPlayer2WinTurn{};
    Board mapElements;
    /// The answers of a rating battle; in a duel, those of all tower moves.
    std::vector<QuestionAnswer> offlineAnswers;
    int pvpRightAnswersCountPlayer1 = 0;
    int pvpRightAnswersCountPlayer2 = 0;

    /// An id for a duel that the server never sees, far above any that it gives out.
    static int newBotServerId();

    nlohmann::ordered_json toDictionary() const;
    QString ToString() const;
    /// Nothing for null and for a duel without a board. Throws a `std::exception` for a record that lacks a required
    /// key, has an unreadable value, or whose board has cells missing or out of range. Usable from any thread.
    static std::optional<ChallengesInfo> fromDictionary(const nlohmann::ordered_json& dictionary);
    /// The same, and nothing for a text that is not a JSON object.
    static std::optional<ChallengesInfo> fromString(const QString& text);

    bool isFirstPlayer() const;
    bool isCurrent() const;
    /// Accepting an invitation is a turn too.
    bool isMyTurn() const;
    bool isAttack() const;
    bool isDeffence() const;
    bool isIDeffence() const { return isDeffence() && isMyTurn(); }
    bool isWaiting() const { return stateType == StateType::TurnAcceptWait; }
    bool isEnemyWaiting() const { return isWaiting() && !isMyTurn(); }
    bool isWin() const;
    bool isWithPlayer(const UserInfo& user) const;
    /// The learner's mark at index `i`; `NotMade` beyond the marks.
    TurnMark isPlayerWinTurn(int i) const;
    int turn() const { return own(turnPlayer1, turnPlayer2); }

    int playerId() const { return own(player1ServId, player2ServId); }
    QString playerName() const { return own(player1Name, player2Name); }
    QString playerAvatar() const { return own(player1Avatar, player2Avatar); }
    int playerLevel() const { return own(player1Lvl, player2Lvl); }
    int playerOreolId() const { return own(player1Oreol, player2Oreol); }
    int playerRaitingPos() const { return own(player1Raiting, player2Raiting); }
    int playerExamCount() const { return own(player1ExamCount, player2ExamCount); }
    /// Points on the board; right answers in a rating battle.
    int scorePlayer() const { return own(result1(), result2()); }
    int answerTimePlayer() const { return own(answerTimePlayer1, answerTimePlayer2); }

    int enemyId() const { return other(player1ServId, player2ServId); }
    QString enemyName() const { return other(player1Name, player2Name); }
    QString enemyAvatar() const { return other(player1Avatar, player2Avatar); }
    int enemyLevel() const { return other(player1Lvl, player2Lvl); }
    int enemyOreolId() const { return other(player1Oreol, player2Oreol); }
    int enemyLearned() const { return other(player1Learned, player2Learned); }
    int enemyRaitingPos() const { return other(player1Raiting, player2Raiting); }
    int enemyExamCount() const { return other(player1ExamCount, player2ExamCount); }
    int scoreEnemy() const { return other(result1(), result2()); }
    int answerTimeEnemy() const { return other(answerTimePlayer1, answerTimePlayer2); }
    UserInfo getEnemyUser() const;

    /// The ids of the words in the learner's answers on the board and in `offlineAnswers`, each once.
    std::vector<QString> getAllQuestions() const;
    void AddOfflineAnswers(const std::vector<QuestionAnswer>& answers);
    /// Whether `other` is the same match at the same point.
    bool IsEqual(const ChallengesInfo& other) const;
    /// -1 when this match comes before `other` in the lists of the duel hub, else 1.
    int CompareTo(const ChallengesInfo& other) const;

private:
    template <class Value>
    Value own(const Value& first, const Value& second) const
    {
        return isFirstPlayer() ? first : second;
    }

    template <class Value>
    Value other(const Value& first, const Value& second) const
    {
        return own(second, first);
    }

    int result1() const { return isOfflinePvp ? pvpRightAnswersCountPlayer1 : scorePlayer1; }
    int result2() const { return isOfflinePvp ? pvpRightAnswersCountPlayer2 : scorePlayer2; }
};
