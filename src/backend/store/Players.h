#pragma once

#include "backend/api/Reply.h"

#include <optional>
#include <string>

namespace backend {

class Database;

/// What an app tells about its learner. A value that it leaves out stays as it was.
struct ProfileChange {
    std::optional<std::string> name, avatar, rank;
    std::optional<int> halo, level, exams, learnedWords, course, recordType, recordAnswers;
};

/// The table of users: their profiles, their duel scores and their places on the two kinds of leaderboard.
/// Others meet a user in lists and random matches only once that user has chosen a name.
class Players {
public:
    explicit Players(Database& database) : _database(database) {}

    int create();
    /// Notes that the user's app has called. An app keeps its id after deleting the account, so this brings a
    /// deleted id back as a blank player. Refuses the call for an id that was never given out.
    void markSeen(int id);
    void update(int id, const ProfileChange& change);
    /// Erases the user and all that any table holds about them.
    void erase(int id);

    bool exists(int id);
    /// Refuses the call with 404 unless the user exists.
    void require(int id);
    /// For rows that may belong to nobody.
    std::optional<int> ifExists(int id) { return exists(id) ? std::optional(id) : std::nullopt; }
    std::string nameOf(int id);
    /// The user as apps read a player, with the duel place as "rating".
    Json profile(int id);
    std::optional<int> randomOpponent(int askerId);

    void addScore(int id, int points);
    /// Puts the winner of a rating battle in the loser's place, if that is a better one in the same course.
    void overtake(int winnerId, int loserId);
    int duelPlace(int id);
    int coursePlace(int id);
    /// The leaders and the asker's neighbours, in order of place.
    Json duelLeaderboard(int askerId);
    Json courseLeaderboard(int askerId, int course);

private:
    void moveToLastRung(int id);

    Database& _database;
};

} // namespace backend
