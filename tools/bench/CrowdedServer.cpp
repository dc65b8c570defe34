#include "bench/CrowdedServer.h"

#include "bench/ServerProgram.h"

#include "backend/store/Leaderboard.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <nlohmann/json.hpp>

#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

namespace bench {
namespace {

using Steady = std::chrono::steady_clock;
using Json = nlohmann::ordered_json;

constexpr int courses = 6;
constexpr int rankingConnections = 4;
constexpr int mixedClients = 8;
/// Of each round of a mixed client's calls, the writes come last.
constexpr int readsPerWrite = 3;
/// Past this, a timing stops early: a server this slow has given its figure.
constexpr std::chrono::seconds longestTiming{60};
constexpr std::chrono::milliseconds pauseBetweenHonestCalls{10};
/// The rankings come from an address of their own, away from the honest caller's.
constexpr std::uint32_t rankingAddress = 0x7f000401;

/// A player as the server stores one, drawn at random: most have played a little, many share a score, some have
/// not chosen a name yet, and a few have deleted their accounts and left their ids behind.
class PlayerMaker {
public:
    void insertAll(SQLite::Database& database, int players)
    {
        SQLite::Statement active(database, "INSERT INTO users (id, last_seen, name, avatar, halo, level, exams,"
                                           " learned_words, course, record_type, record_answers, score, rung)"
                                           " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        SQLite::Statement deleted(database, "INSERT INTO users (id, deleted, rung) VALUES (?, 1, ?)");
        const std::int64_t now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        for (int id = 1; id <= players; ++id) {
            if (chance(0.005)) {
                deleted.bind(1, id);
                deleted.bind(2, id);
                step(deleted);
                continue;
            }
            active.bind(1, id);
            active.bind(2, now - upTo(90 * 24 * 3600));
            active.bind(3, chance(0.02) ? std::string() : "Player " + std::to_string(id));
            active.bind(4, "avatar" + std::to_string(upTo(40)));
            active.bind(5, upTo(5));
            active.bind(6, 1 + upTo(60));
            active.bind(7, upTo(20));
            active.bind(8, upTo(3000));
            active.bind(9, 1 + upTo(courses - 1));
            active.bind(10, upTo(2));
            active.bind(11, upTo(30));
            active.bind(12, chance(0.3) ? 0 : upTo(20'000));
            active.bind(13, id);
            step(active);
        }
    }

private:
    bool chance(double probability) { return std::bernoulli_distribution(probability)(_random); }
    int upTo(int most) { return std::uniform_int_distribution(0, most)(_random); }

    static void step(SQLite::Statement& statement)
    {
        statement.exec();
        statement.reset();
    }

    std::mt19937_64 _random{1};
};

/// Runs `program` on `dataFolder` once, so that it makes the tables of its own schema, and fills them.
void makeCrowd(const std::string& program, const QString& dataFolder, int players)
{
    {
        const ServerProgram tablesMade(program, dataFolder);
    }
    SQLite::Database database(QDir(dataFolder).filePath("server.db3").toStdString(), SQLite::OPEN_READWRITE);
    database.exec("PRAGMA synchronous = OFF");
    SQLite::Transaction transaction(database);
    // The server indexes its players and counts its boards' players with triggers on each insert, which would make
    // filling a million take minutes. Both are set aside while the players go in and made again after, and the boards
    // are counted once, as an upgrade of an earlier folder counts them.
    std::vector<std::pair<std::string, std::string>> kept;
    SQLite::Statement listed(database, "SELECT type, name, sql FROM sqlite_master WHERE tbl_name = 'users'"
                                       " AND type IN ('index', 'trigger') AND sql IS NOT NULL ORDER BY type");
    while (listed.executeStep())
        kept.emplace_back(listed.getColumn(0).getString() + " " + listed.getColumn(1).getString(),
                          listed.getColumn(2).getString());
    for (const auto& [what, sql] : kept)
        database.exec("DROP " + what);
    PlayerMaker().insertAll(database, players);
    for (const auto& [what, sql] : kept)
        database.exec(sql);
    if (std::ranges::any_of(kept, [](const auto& item) { return item.first.starts_with("trigger"); }))
        database.exec("DELETE FROM duel_counts; DELETE FROM course_counts;" + backend::Leaderboard::countExisting());
    transaction.commit();
}

/// The kinds of call that place players, in the order of `rankingPaths`.
constexpr std::array rankingCalls{"online_leaderboard", "course_leaderboard", "random_opponent", "places", "profile"};

/// One call of each kind for a player at random: both leaderboards, a random opponent, the player's places and
/// profile with its place.
std::vector<std::string> rankingPaths(int players, std::mt19937_64& random)
{
    const int asker = std::uniform_int_distribution(1, players)(random);
    const int course = std::uniform_int_distribution(1, courses)(random);
    const std::string id = std::to_string(asker);
    return {
        "/users/online-enemies-list/" + id, "/users/offline-enemies-list/" + id + "/course/" + std::to_string(course),
        "/users/online-random-enemy/" + id, "/users/" + id + "?fields=online_rating,offline_rating", "/users/" + id};
}

bool isAnswered(const std::string& reply)
{
    // A deleted player is no player: 404 is the server's own answer then.
    return reply.starts_with("HTTP/1.1 200 ") || reply.starts_with("HTTP/1.1 404 ");
}

double milliseconds(Steady::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

double percentile99(std::vector<double> values)
{
    if (values.empty())
        throw std::runtime_error("No call was timed");
    std::ranges::sort(values);
    return values[(values.size() * 99 + 99) / 100 - 1];
}

/// Each kind of ranking call's 99th percentile, and that of all together, one call at a time.
Json rankingTimes(const ServerProgram& server, const Crowd& crowd)
{
    std::mt19937_64 random{2};
    std::vector<double> all;
    Json byCall = Json::object();
    std::vector<std::vector<double>> times(rankingCalls.size());
    for (const auto giveUp = Steady::now() + longestTiming;
         std::ssize(all) < crowd.timedCalls && Steady::now() < giveUp;) {
        const std::vector<std::string> paths = rankingPaths(crowd.players, random);
        for (std::size_t kind = 0; kind < paths.size(); ++kind) {
            const std::string request = server.signedGet(paths[kind]);
            const auto start = Steady::now();
            if (!isAnswered(exchange(server.port, INADDR_LOOPBACK, request)))
                throw std::runtime_error("A ranking call failed: " + paths[kind]);
            times[kind].push_back(milliseconds(Steady::now() - start));
            all.push_back(times[kind].back());
        }
    }
    for (std::size_t kind = 0; kind < times.size(); ++kind)
        byCall[rankingCalls[kind]] = std::round(percentile99(times[kind]) * 100) / 100;
    return {{"million_players_ranking_p99_ms", percentile99(all)}, {"million_players_ranking_p99_ms_by_call", byCall}};
}

/// The 99th percentile of an honest `GET /settings` while one address asks for the duel leaderboard on 4
/// connections back to back.
double honestTimeDuringRankings(const ServerProgram& server, const Crowd& crowd)
{
    std::atomic<bool> stop = false;
    std::atomic<int> failed = 0;
    std::vector<double> times;
    {
        std::vector<std::jthread> rankers;
        for (int connection = 0; connection < rankingConnections; ++connection) {
            rankers.emplace_back([&, seed = connection] {
                std::mt19937_64 random(seed + 10);
                while (!stop) {
                    const auto request = server.signedGet(rankingPaths(crowd.players, random).front());
                    failed += !isAnswered(exchange(server.port, rankingAddress, request));
                }
            });
        }
        const std::string request = server.signedGet("/settings");
        for (const auto giveUp = Steady::now() + longestTiming;
             std::ssize(times) < crowd.timedCalls && Steady::now() < giveUp;) {
            const auto start = Steady::now();
            if (!exchange(server.port, INADDR_LOOPBACK, request).starts_with("HTTP/1.1 200 "))
                throw std::runtime_error("An honest call failed while others asked for rankings");
            times.push_back(milliseconds(Steady::now() - start));
            std::this_thread::sleep_for(pauseBetweenHonestCalls);
        }
        stop = true;
    }
    if (failed > 0)
        throw std::runtime_error("A ranking call failed while an honest caller waited");
    return percentile99(times);
}

/// Signed calls a second of 8 clients, each asking for rankings and then writing: a profile change and a duel's score
/// in turn.
double mixedCallsPerSecond(const ServerProgram& server, const Crowd& crowd)
{
    std::atomic<long> answered = 0;
    std::atomic<int> failed = 0;
    const auto start = Steady::now();
    const auto end =
        start + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(crowd.mixedSeconds));
    {
        std::vector<std::jthread> clients;
        for (int client = 0; client < mixedClients; ++client) {
            clients.emplace_back([&, client] {
                std::mt19937_64 random(client + 100);
                for (int round = 0; Steady::now() < end; ++round) {
                    const std::vector<std::string> paths = rankingPaths(crowd.players, random);
                    const int writer = std::uniform_int_distribution(1, crowd.players)(random);
                    std::vector<std::string> calls;
                    for (int read = 0; read < readsPerWrite; ++read)
                        calls.push_back(server.signedGet(paths[(round * readsPerWrite + read) % paths.size()]));
                    calls.push_back(
                        round % 2 == 0
                            ? server.signedCall("PUT", "/users/" + std::to_string(writer),
                                                R"({"player_name":"Renamed )" + std::to_string(round) + R"("})")
                            : server.signedCall("POST",
                                                "/users/increase-score/" + std::to_string(writer) + "/score/10"));
                    for (const std::string& call : calls) {
                        if (isAnswered(exchange(server.port, INADDR_LOOPBACK + 1 + client, call)))
                            ++answered;
                        else
                            ++failed;
                    }
                }
            });
        }
    }
    if (failed > 0)
        throw std::runtime_error("A call of the mixed load failed");
    return double(answered) / std::chrono::duration<double>(Steady::now() - start).count();
}

qint64 folderBytes(const QString& folder)
{
    qint64 bytes = 0;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
        bytes += file.size();
    return bytes;
}

} // namespace

Json crowdedServerFigures(const std::string& program, const Crowd& crowd)
{
    backend::raiseDescriptorLimit();
    const QTemporaryDir folder;
    const QString data = folder.filePath("data");
    const auto filling = Steady::now();
    makeCrowd(program, data, crowd.players);
    const double fillSeconds = std::chrono::duration<double>(Steady::now() - filling).count();

    const ServerProgram server(program, data);
    Json figures = {{"million_players", crowd.players}, {"million_players_fill_s", std::round(fillSeconds * 10) / 10}};
    figures.update(rankingTimes(server, crowd));
    figures["million_players_honest_p99_ms_during_rankings"] = honestTimeDuringRankings(server, crowd);
    figures["million_players_mixed_calls_per_s"] = std::round(mixedCallsPerSecond(server, crowd));
    figures["million_players_server_peak_resident_mib"] = std::round(server.peakResidentMebibytes());
    figures["million_players_folder_mib"] = std::round(double(folderBytes(data)) / (1 << 20));
    return figures;
}

} // namespace bench
