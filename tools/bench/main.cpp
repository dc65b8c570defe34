/*
 * Runs a table of benchmarks in one process and prints their figures as one JSON object. Each
 * entry of the table pairs a function that measures with the limits for some of its figures; main
 * picks entries by name, checks that no limited figure is missing, and then judges or only copies
 * the values. A benchmark that throws is noted and the rest go on. Progress and errors go to
 * standard error, and the exit code tells whether the run passed.
 */
#include "bench/AnswerRecording.h"
#include "bench/CallRate.h"
#include "bench/CrowdedServer.h"
#include "bench/FullLearner.h"
#include "bench/LessonGrowth.h"
#include "bench/MapFigures.h"
#include "bench/ProgramFigures.h"
#include "bench/PushLatency.h"
#include "bench/SearchKeystroke.h"
#include "storage/DBBehaviour.h"
#include "support/AppDriver.h"
#include "support/SearchIndex.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

constexpr auto usage =
    "usage: tarvelo-bench [--short] [--against PROGRAM] [REGEX]\n"
    "Runs the benchmarks whose names match and prints their figures as one JSON object: each figure with a limit as "
    "its measured value, the limit and whether it holds. Fails when one does not, or when a benchmark gives no "
    "figure. With --short, each benchmark runs a few rounds only and its figures are printed, not judged: it fails "
    "only when a benchmark gives no figure. With --against, the server's calls a second are measured on another "
    "tarvelo-server program too, and ours may be no lower. The server's calls are also timed from one address while "
    "250 others send it unsigned 4 MiB reports, and on a server of a million players.\n";

using Figures = nlohmann::ordered_json;

/// A full run gives the figures to judge; a short one shows in a few rounds that each benchmark still gives them.
enum class Length { Full, Short };

/// Figures that are measured together, and the most each may be where that is set.
struct Benchmark {
    // Matched against the REGEX argument and shown in progress and failure messages.
    const char* name;
    // Keyed by figure name. A figure without an entry is printed but not judged, while an entry
    // without a figure makes the benchmark fail.
    std::map<std::string, double> limits;
    // Returns an object of figure names and values, and reports failure by throwing.
    std::function<Figures(Length)> measure;
};

// The learner is seeded before the app starts. The word count has no limit; it is printed beside
// the time to show how much data the time was measured on.
Figures answerRecording(Length)
{
    AppDriver app;
    bench::seedFullLearner(app);
    app.start();
    const auto words = ww().getAllWordIds().size();
    return {{"answer_recording_words", words}, {"answer_recording_p99_ms", bench::answerRecordingMilliseconds()}};
}

// Waits for the search index before timing, so that the figure covers lookups and not the building
// of the index.
Figures searchKeystroke(Length)
{
    AppDriver app;
    app.seedReturningLearner();
    app.start();
    waitForSearchIndex(app);
    return {{"search_keystroke_p99_ms", bench::searchKeystrokeMilliseconds()}};
}

/// The best of five runs of each program, taken in turns so that both meet the same machine. On a shared machine a
/// run is only ever slowed by what else runs, so the best of several is the steadiest reading of what a server can do.
constexpr int callRateRounds = 5;

// Keeps the best of each figure on its own, so the figures printed for one program may come from
// different rounds. An empty other leaves its figures out.
Figures callRates(const std::string& other, Length length)
{
    const std::string ours = QCoreApplication::applicationDirPath().toStdString() + "/tarvelo-server";
    bench::CallRates best;
    bench::CallRates bestOther;
    for (int round = 0; round < (length == Length::Full ? callRateRounds : 1); ++round) {
        // Each program is paired with a pointer to its own record, so one loop body updates both.
        for (const auto& [program, kept] : {std::pair(ours, &best), std::pair(other, &bestOther)}) {
            if (program.empty())
                continue;
            const bench::CallRates rates = bench::callRates(program);
            kept->calls = std::max(kept->calls, rates.calls);
            kept->callsWithIdleConnections = std::max(kept->callsWithIdleConnections, rates.callsWithIdleConnections);
            // The first round sets the value outright, as a minimum against the starting value
            // could keep a time that was never measured. The two rates need no such step, since
            // they keep the maximum.
            kept->honestP99MillisecondsDuringFlood =
                round == 0 ? rates.honestP99MillisecondsDuringFlood
                           : std::min(kept->honestP99MillisecondsDuringFlood, rates.honestP99MillisecondsDuringFlood);
        }
    }
    // The slowdown is worked out from the two best rates: 10,000 calls a second alone and 8,500
    // with idle connections give 15 percent.
    Figures figures = {
        {"server_calls_per_s", std::round(best.calls)},
        {"server_calls_per_s_with_15000_idle", std::round(best.callsWithIdleConnections)},
        {"server_idle_slowdown_percent", std::round(100 * (1 - best.callsWithIdleConnections / best.calls))},
        {"server_honest_p99_ms_during_unsigned_flood", std::round(best.honestP99MillisecondsDuringFlood)}};
    if (!other.empty()) {
        figures["other_server_calls_per_s"] = std::round(bestOther.calls);
        figures["other_server_calls_per_s_with_15000_idle"] = std::round(bestOther.callsWithIdleConnections);
        figures["other_server_honest_p99_ms_during_unsigned_flood"] =
            std::round(bestOther.honestP99MillisecondsDuringFlood);
        // Positive when ours is slower: 12,000 against 12,500 gives 4, which breaks the limit of
        // 0, while a faster server of ours gives a negative number and holds.
        figures["server_below_other_percent"] = std::round(100 * (1 - best.calls / bestOther.calls));
    }
    return figures;
}

Figures pushLatency(Length length)
{
    // The moves follow the app's own duel rules, with the numbers that it ships.
    AppDriver app;
    app.seedReturningLearner();
    app.start();
    // Repeats the default of pushLatencyMilliseconds, as the number of moves is its second
    // argument and cannot be given alone.
    constexpr int pushSockets = 1000;
    constexpr int shortMoves = 100;
    const double p99 = length == Length::Full ? bench::pushLatencyMilliseconds()
                                              : bench::pushLatencyMilliseconds(pushSockets, shortMoves);
    return {{"push_move_p99_ms", p99}};
}

Figures crowdedServer(Length length)
{
    const std::string ours = QCoreApplication::applicationDirPath().toStdString() + "/tarvelo-server";
    // Only the named fields differ from a full run; the others keep the defaults of Crowd.
    constexpr bench::Crowd brief{.players = 20'000, .timedCalls = 50, .mixedSeconds = 1};
    return bench::crowdedServerFigures(ours, length == Length::Full ? bench::Crowd{} : brief);
}

/// Why `measured` does not give each of the figures that `limits` judges, or nothing when it does.
std::string missingFigures(const Figures& measured, const std::map<std::string, double>& limits)
{
    std::string missing;
    for (const auto& [key, limit] : limits) {
        const auto found = measured.find(key);
        // The check for a finite value is needed besides is_number, which also accepts NaN and
        // infinity; the JSON library would print those as null.
        if (found == measured.end() || !found->is_number() || !std::isfinite(found->get<double>()))
            missing += (missing.empty() ? "no figure " : ", ") + key;
    }
    return missing;
}

} // namespace

// The --calls branch comes first, so a client process makes its calls and returns without starting
// the app or touching standard output's descriptor. The options are then read in a fixed order,
// --short before --against, and each one read moves argv on, so the next argument is again
// argv[1].
int main(int argc, char** argv)
{
    // A client process of the calls-a-second benchmark.
    if (argc == 6 && std::string_view(argv[1]) == "--calls")
        return bench::makeCalls(std::atoi(argv[2]), argv[3], argv[4], std::atof(argv[5]));
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::fputs(usage, stdout);
        return EXIT_SUCCESS;
    }
    Length length = Length::Full;
    if (argc > 1 && std::string_view(argv[1]) == "--short") {
        length = Length::Short;
        ++argv;
        --argc;
    }
    std::string other;
    if (argc > 2 && std::string_view(argv[1]) == "--against") {
        other = argv[2];
        argv += 2;
        argc -= 2;
    }
    // An empty pattern matches each name, so a run without REGEX takes the whole table. The match
    // may be anywhere in the name: "server" picks both server benchmarks.
    const QRegularExpression only(argc > 1 ? argv[1] : "");
    if (argc > 2 || !only.isValid()) {
        std::fputs(usage, stderr);
        return 2;
    }
    // The figures alone go to standard output; whatever the app writes there while it is measured goes with its log.
    std::FILE* const json = fdopen(dup(STDOUT_FILENO), "w");
    // The first dup has kept the real standard output for json, so descriptor 1 can now be pointed
    // at standard error. In the other order the figures would go there too.
    if (!json || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        std::perror("tarvelo-bench");
        return EXIT_FAILURE;
    }
    // Comes after the redirection, so that what the app prints while starting stays out of the
    // JSON.
    const auto application = Simulator::initialise();

    std::map<std::string, double> callRateLimits = {{"server_idle_slowdown_percent", 20},
                                                    {"server_honest_p99_ms_during_unsigned_flood", 500}};
    // Added only with --against, since callRates gives this figure only then and a limit without
    // its figure is a failure. It must be set before the table below copies the map.
    if (!other.empty())
        callRateLimits["server_below_other_percent"] = 0;
    constexpr int shortLessons = 3;
    constexpr int shortLaunches = 1;
    constexpr double shortIdleSeconds = 2;
    const bool isShort = length == Length::Short;
    // The growth in memory is measured first, while this process's heap is as fresh as an app's.
    const Benchmark benchmarks[] = {
        {"memory growth over 50 lessons",
         {{"resident_growth_over_50_lessons_mib", 5}},
         [](Length length) {
             return length == Length::Full ? bench::lessonGrowth() : bench::lessonGrowth(shortLessons);
         }},
        {"launch, memory and idling of the release program",
         {{"launch_to_first_window_s", 0.25},
          {"launch_to_tappable_map_s", 0.7},
          {"map_resident_mib", 95},
          {"idle_map_core_percent", 0.5}},
         [](Length length) {
             return length == Length::Full ? bench::programFigures()
                                           : bench::programFigures(shortLaunches, shortIdleSeconds);
         }},
        {"map",
         {{"map_drag_frame_p99_ms", 8}, {"window_opening_max_ms", 33}},
         [](Length) { return bench::mapFigures(); }},
        {"answer recording", {{"answer_recording_p99_ms", 1}}, answerRecording},
        {"search keystroke", {{"search_keystroke_p99_ms", 1}}, searchKeystroke},
        {"push latency, 1,000 open sockets", {{"push_move_p99_ms", 20}}, pushLatency},
        {"server calls a second, 8 client processes", callRateLimits,
         [&other](Length length) { return callRates(other, length); }},
        {"server of a million players",
         {{"million_players_ranking_p99_ms", 5}, {"million_players_honest_p99_ms_during_rankings", 20}},
         crowdedServer},
    };
    // Made an object at once, as a default value is null and would be printed so when no name
    // matches.
    Figures figures = Figures::object();
    bool allHold = true;
    std::vector<std::string> failures;
    for (const auto& [name, limits, measure] : benchmarks) {
        if (!only.match(name).hasMatch())
            continue;
        std::fprintf(stderr, "tarvelo-bench: %s\n", name);
        try {
            const Figures measured = measure(length);
            if (const std::string missing = missingFigures(measured, limits); !missing.empty())
                throw std::runtime_error(missing);
            for (const auto& [key, value] : measured.items()) {
                // A second value under the same key would silently replace the first. Figures
                // copied before the throw stay in the output.
                if (figures.contains(key))
                    throw std::runtime_error("two benchmarks measure " + key);
                const auto limit = limits.find(key);
                if (limit == limits.end() || isShort) {
                    figures[key] = value;
                    continue;
                }
                // The value is known to be a finite number here, as missingFigures has checked
                // each limited key. A value equal to its limit holds: 0.25 s passes a limit of
                // 0.25, and 0.3 s does not.
                const bool holds = value.get<double>() <= limit->second;
                allHold = allHold && holds;
                figures[key] = {{"measured", value}, {"limit", limit->second}, {"holds", holds}};
            }
        } catch (const std::exception& error) {
            // The others still give their figures, so that one run shows every benchmark that is broken.
            std::fprintf(stderr, "tarvelo-bench: %s: %s\n", name, error.what());
            failures.push_back(std::string(name) + ": " + error.what());
        }
    }
    if (!failures.empty())
        figures["failed"] = failures;
    // A limit whose figure is missing does not hold either.
    allHold = allHold && failures.empty();
    // A short run judges nothing, so it gives no verdict.
    if (!isShort)
        figures["all_hold"] = allHold;
    std::fprintf(json, "%s\n", figures.dump(2).c_str());
    std::fclose(json);
    // A benchmark that failed fails either kind of run; a broken limit fails only a full one.
    return failures.empty() && (isShort || allHold) ? EXIT_SUCCESS : EXIT_FAILURE;
}
