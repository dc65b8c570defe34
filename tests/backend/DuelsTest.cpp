#include "BackendFixture.h"

#include "backend/services/DuelStates.h"

#include <limits>

namespace backend::testing {
namespace {

using duel::State;

/// Moves made by each side, as a duel's record counts them.
struct Moves {
    int first = 0;
    int second = 0;
};

Json battle(int first, int second, State state, bool isRating = false, Moves moves = {})
{
    const Json record = {{"player1Name", "Аня"},       {"player1Lvl", 4},
                         {"scorePlayer1", 40},         {"scorePlayer2", 75},
                         {"turnPlayer1", moves.first}, {"turnPlayer2", moves.second}};
    return {{"client_id", "abcdefghijkl"},
            {"user_1_id", first},
            {"user_2_id", second},
            {"is_offline_pvp", isRating},
            {"quiz_type", 0},
            {"state_type", state},
            {"last_change_time", "2024-03-05"},
            {"full_data", record.dump(1)}};
}

std::vector<int> column(const Answer& answer, const char* key)
{
    std::vector<int> values;
    for (const Json& row : answer.json())
        values.push_back(row.at(key));
    return values;
}

std::string decoded(const Json& base64)
{
    return QByteArray::fromBase64(QByteArray::fromStdString(base64)).toStdString();
}

class BackendDuels : public BackendFixture {
protected:
    /// Pushes keep their order, so a chat message that arrives next shows that nothing came before it.
    void expectNoPush(Wire& socket, int user)
    {
        chat(user, user, "end");
        EXPECT_TRUE(socket.nextPush().contains("messageId"));
    }
    Answer courseBoard(int asker, int course)
    {
        return get(at(at("/users/offline-enemies-list/", asker) + "/course/", course));
    }

    const int ana = newPlayer("Аня");
    const int bob = newPlayer("Bob");
    Wire anasSocket = openPushSocket(ana);
    Wire bobsSocket = openPushSocket(bob);
};

TEST_F(BackendDuels, EachMoveReachesTheOtherSideAndTheWinIsScoredOnce)
{
    const int id = post("/battles", battle(ana, bob, State::AwaitingAcceptance)).id();
    const std::string path = at("/battles/", id);
    EXPECT_EQ(bobsSocket.nextPush(), (Json{{"battleId", id}, {"type", "waiting_4_accept"}}));

    const struct {
        State state;
        Moves made;
        Wire& told;
        const char* type;
    } moves[] = {
        {State::SecondAttacks, {0, 0}, anasSocket, ""},         {State::FirstDefends, {0, 1}, anasSocket, "your_turn"},
        {State::FirstAttacks, {1, 1}, bobsSocket, ""},          {State::SecondAttacks, {2, 2}, bobsSocket, "your_turn"},
        {State::FirstDefends, {2, 3}, anasSocket, "your_turn"}, {State::SecondWon, {3, 4}, bobsSocket, "you_win"},
    };
    for (const auto& move : moves) {
        for (int repeat = 0; repeat < 2; ++repeat)
            EXPECT_EQ(put(path, battle(ana, bob, move.state, false, move.made)).status, 200);
        EXPECT_EQ(move.told.nextPush().value("type", ""), move.type);
        Json stored = battle(ana, bob, move.state, false, move.made);
        stored["id"] = id;
        EXPECT_EQ(get(path).json(), stored);
    }
    EXPECT_TRUE(isRefused(put(path, battle(ana, bob, State::FirstWon)), 409));
    expectNoPush(anasSocket, ana);
    expectNoPush(bobsSocket, bob);

    const Answer board = get(at("/users/online-enemies-list/", ana));
    EXPECT_EQ(column(board, "id"), (std::vector{bob, ana}));
    EXPECT_EQ(column(board, "score"), (std::vector{75, 0}));
    EXPECT_EQ(column(board, "level"), (std::vector{1, 4}));
    EXPECT_EQ(get(at("/users/", ana) + "?fields=online_rating,offline_rating").json(),
              (Json{{"online_rating", 2}, {"offline_rating", 1}}));
}

TEST_F(BackendDuels, AChallengeCanBeDeclinedOrWithdrawnUntilItIsAccepted)
{
    const auto challenge = [&] {
        return at("/battles/", post("/battles", battle(ana, bob, State::AwaitingAcceptance)).id());
    };
    const std::string declined = challenge(), withdrawn = challenge(), accepted = challenge();
    put(declined, battle(ana, bob, State::Declined));
    EXPECT_EQ(anasSocket.nextPush(), (Json{{"battleId", 1}}));
    EXPECT_EQ(call("DELETE", withdrawn).status, 204);
    EXPECT_TRUE(isRefused(put(withdrawn, battle(ana, bob, State::SecondAttacks)), 404));

    EXPECT_TRUE(isRefused(put(accepted, battle(bob, ana, State::SecondAttacks)), 409));
    put(accepted, battle(ana, bob, State::SecondAttacks));
    EXPECT_TRUE(isRefused(call("DELETE", accepted), 409));
    EXPECT_EQ(column(get(at("/battles/user-id/", bob)), "id"), (std::vector{1, 3}));

    anasSocket.nextPush();
    put(accepted, battle(ana, bob, State::SecondWon, false, {0, 1}));
    EXPECT_EQ(anasSocket.nextPush()["type"], "you_lose");
    EXPECT_TRUE(isRefused(post("/battles", battle(ana, -1, State::AwaitingAcceptance)), 404));
    EXPECT_TRUE(isRefused(post("/battles", battle(ana, ana, State::FirstWon)), 400));
}

TEST_F(BackendDuels, AStaleCopyOfADuelIsRefusedAndTheNewerMovesStay)
{
    // The record of a duel in which each side has made two moves: a won cell each, and an attack of the first side
    // that waits for the defence, after a tower move that left two answers.
    const auto record = [&](State state, Moves moves, std::vector<int> firstMarks, std::vector<int> secondMarks,
                            int towerAnswers) {
        Json body = battle(ana, bob, state, false, moves);
        Json fullData = Json::parse(body["full_data"].get<std::string>());
        for (int move = 0; move < 6; ++move) {
            fullData["isPlayer1WinTurn" + std::to_string(move)] = move < int(firstMarks.size()) ? firstMarks[move] : 0;
            fullData["isPlayer2WinTurn" + std::to_string(move)] =
                move < int(secondMarks.size()) ? secondMarks[move] : 0;
        }
        fullData["offlineAnswers"] = Json::array();
        for (int answer = 0; answer < towerAnswers; ++answer)
            fullData["offlineAnswers"].push_back({{"questionId", "q" + std::to_string(answer)}});
        body["full_data"] = fullData.dump();
        return body;
    };
    const std::string path = at("/battles/", post("/battles", battle(ana, bob, State::AwaitingAcceptance)).id());
    put(path, battle(ana, bob, State::SecondAttacks));
    const Json stored = record(State::SecondDefends, {3, 2}, {1, 3, 4}, {2, 1}, 2);
    ASSERT_EQ(put(path, stored).status, 200);
    EXPECT_EQ(put(path, stored).status, 200) << "a repeat of the same record";

    const struct {
        const char* what;
        Json copy;
    } refused[] = {
        {"fewer moves of one side", record(State::FirstAttacks, {2, 3}, {1, 3}, {2, 1, 1}, 2)},
        {"the same moves, played otherwise", record(State::SecondDefends, {3, 2}, {1, 3, 4}, {2, 1}, 3)},
        {"the same moves, another state", record(State::FirstAttacks, {3, 2}, {1, 3, 4}, {2, 1}, 2)},
        {"a mark changed", record(State::SecondAttacks, {3, 3}, {2, 3, 1}, {2, 1, 2}, 2)},
        {"a mark that was made is gone", record(State::SecondAttacks, {3, 3}, {1, 0, 1}, {2, 1, 2}, 2)},
        {"the tower answers differ",
         [&] {
             Json copy = record(State::SecondAttacks, {3, 3}, {1, 3, 1}, {2, 1, 2}, 2);
             Json fullData = Json::parse(copy["full_data"].get<std::string>());
             fullData["offlineAnswers"][0]["questionId"] = "other";
             copy["full_data"] = fullData.dump();
             return copy;
         }()},
        {"tower answers lost", record(State::SecondAttacks, {3, 3}, {1, 3, 1}, {2, 1, 2}, 1)},
    };
    for (const auto& copy : refused)
        EXPECT_TRUE(isRefused(put(path, copy.copy), 409)) << copy.what;
    EXPECT_EQ(Json::parse(get(path).json()["full_data"].get<std::string>()),
              Json::parse(stored["full_data"].get<std::string>()));
    // Of the acceptance and the stored record, and of nothing since.
    anasSocket.nextPush();
    anasSocket.nextPush();
    expectNoPush(anasSocket, ana);

    // The defence that follows resolves the waiting attack; a tower that falls adds answers and no move.
    EXPECT_EQ(put(path, record(State::SecondAttacks, {3, 3}, {1, 3, 2}, {2, 1, 1}, 2)).status, 200);
    EXPECT_EQ(put(path, record(State::SecondWon, {3, 3}, {1, 3, 2}, {2, 1, 1}, 5)).status, 200);
    anasSocket.nextPush();
    EXPECT_EQ(anasSocket.nextPush()["type"], "you_lose");

    // Counts beyond any duel are compared without overflowing.
    const std::string other = at("/battles/", post("/battles", battle(ana, bob, State::AwaitingAcceptance)).id());
    put(other, battle(ana, bob, State::SecondAttacks));
    constexpr int most = std::numeric_limits<int>::max();
    EXPECT_EQ(put(other, record(State::FirstDefends, {most, most}, {}, {}, 0)).status, 200);
    EXPECT_TRUE(isRefused(put(other, record(State::FirstAttacks, {most - 1, most}, {}, {}, 0)), 409));
}

TEST_F(BackendDuels, AWonRatingBattleTakesThePlaceQuietly)
{
    const int stranger = newPlayer("Other course", 2);
    const int eva = newPlayer("Eva");
    post("/battles", battle(eva, ana, State::SecondWon, true));
    post("/battles", battle(ana, bob, State::FirstWon, true));
    post("/battles", battle(stranger, ana, State::FirstWon, true));
    EXPECT_EQ(column(courseBoard(eva, 1), "id"), (std::vector{ana, bob, eva}));

    post("/battles", battle(eva, ana, State::FirstWon, true));
    EXPECT_EQ(column(courseBoard(eva, 1), "id"), (std::vector{eva, ana, bob}));
    EXPECT_EQ(column(courseBoard(eva, 1), "score"), (std::vector{0, 0, 0}));
    EXPECT_EQ(get(at("/battles/user-id/", bob)).body, "[]");
    expectNoPush(anasSocket, ana);

    put(at("/users/", eva), {{"course", 2}});
    EXPECT_EQ(column(courseBoard(eva, 2), "id"), (std::vector{stranger, eva}));
}

TEST_F(BackendDuels, ACourseBoardShowsTheLeadersAndTheAskersNeighbours)
{
    for (int place = 3; place <= 22; ++place)
        newPlayer(at("Player ", place));
    EXPECT_EQ(column(courseBoard(13, 1), "rating"), (std::vector{1, 2, 3, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(courseBoard(newPlayer("Visitor", 2), 1).json().size(), 20u);
    EXPECT_EQ(courseBoard(ana, 5).body, "[]");
}

TEST_F(BackendDuels, OpponentsAreNamedPlayersInTheFormThatAppsRead)
{
    post("/users", {{"course", 1}});
    put(at("/users/", bob),
        {{"user_avatar", "m3"}, {"halo_id", 2}, {"rank_id", "rank_3"}, {"course", 3}, {"learned_words", 57}});
    put(at("/users/", bob), {{"pvp_right_answers_count", 8}, {"rating_pvp_type", 5}});
    post(at("/users/increase-score/", bob) + "/score/35");
    const Json expected =
        Json::parse(R"({"id":2, "player_name":"Bob", "user_avatar":"m3", "halo_id":2, "RankId":"rank_3",
        "Course":3, "level":1, "examCount":0, "learned_words":57, "pvp_right_answers_count":8, "rating_pvp_type":5,
        "score":35, "rating":1, "lastUpTime":1709647629000})");
    EXPECT_EQ(get(at("/users/online-random-enemy/", ana)).json(), expected);
    EXPECT_EQ(get(at("/users/", bob)).json(), expected);

    call("DELETE", at("/users/", bob));
    EXPECT_TRUE(isRefused(get(at("/users/online-random-enemy/", ana)), 404));
    EXPECT_EQ(column(get(at("/users/online-enemies-list/", ana)), "id"), std::vector{ana});
}

TEST_F(BackendDuels, ChatIsPushedKeptAndMarkedSeen)
{
    const int first = chat(ana, bob, "Привет 🦦").id();
    const Json push = bobsSocket.nextPush();
    EXPECT_EQ(push["messageId"], first);
    EXPECT_EQ(push["senderId"], ana);
    EXPECT_EQ(push["battleId"], 0);
    EXPECT_EQ(decoded(push["title"]), "Аня: Привет 🦦");
    EXPECT_EQ(decoded(push["message"]), "Привет 🦦");

    const std::string essay = QString("я🦦").repeated(500).toStdString();
    const int second = chat(ana, bob, essay).id();
    const std::string longPush = bobsSocket.readPush();
    EXPECT_LE(longPush.size(), 1024u);
    const std::string shown = decoded(Json::parse(longPush)["message"]);
    EXPECT_TRUE(shown.ends_with("я…") || shown.ends_with("🦦…"));

    EXPECT_EQ(get(at("/chat/unread/", bob)).json(), Json::array({ana}));
    put("/chat/seen", {{"ids", at(at("", first) + ", ", second)}});
    EXPECT_EQ(put("/chat/seen", {{"ids", ""}}).status, 200);
    EXPECT_EQ(get(at("/chat/unread/", bob)).body, "[]");
    EXPECT_EQ(get("/chat/2/1").json()[1], (Json{{"id", second},
                                                {"sender_id", ana},
                                                {"recipient_id", bob},
                                                {"timestamp", "2024-03-05 14:07:09"},
                                                {"seen", true},
                                                {"text", essay}}));
}

TEST_F(BackendDuels, ReadingTheLatestPageOfALongChatClearsTheBadge)
{
    std::string latestPage;
    for (int number = 1; number <= 102; ++number) {
        chat(ana, bob, "hi");
        latestPage += number > 2 ? at(number > 3 ? ", " : "", number) : "";
    }
    EXPECT_EQ(column(get("/chat/2/1"), "id").front(), 3);
    EXPECT_EQ(column(get("/chat/2/1?page=1"), "id"), (std::vector{1, 2}));
    put("/chat/seen", {{"ids", latestPage}});
    EXPECT_EQ(get(at("/chat/unread/", bob)).body, "[]");
}

} // namespace
} // namespace backend::testing
