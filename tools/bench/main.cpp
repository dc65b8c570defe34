#include "bench/AnswerRecording.h"
#include "bench/CallRate.h"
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

#include <unistd.h>

namespace {

constexpr auto usage = "usage: tarvelo-bench [--against PROGRAM] [REGEX]\n"
                       "Runs the benchmarks whose names match and prints their figures as one JSON object: each "
                       "figure with a limit as its measured value, the limit and whether it holds. Fails when one "
                       "does not. With --against, the server's calls a second are measured on another "
                       "tarvelo-server program too, and ours may be no lower. The server's calls are also timed from "
                       "one address while 250 others send it unsigned 4 MiB reports.\n";

using Figures = nlohmann::ordered_json;

/// Figures that are measured together, and the most each may be where that is set.
struct Benchmark {
    const char* name;
    std::map<std::string, double> limits;
    std::function<Figures()> measure;
};

Figures answerRecording()
{
    AppDriver app;
    bench::seedFullLearner(app);
    app.start();
    const auto words = ww().getAllWordIds().size();
    return {{"answer_recording_words", words}, {"answer_recording_p99_ms", bench::answerRecordingMilliseconds()}};
}

Figures searchKeystroke()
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

Figures callRates(const std::string& other)
{
    const std::string ours = QCoreApplication::applicationDirPath().toStdString() + "/tarvelo-server";
    bench::CallRates best;
    bench::CallRates bestOther;
    for (int round = 0; round < callRateRounds; ++round) {
        for (const auto& [program, kept] : {std::pair(ours, &best), std::pair(other, &bestOther)}) {
            if (program.empty())
                continue;
            const bench::CallRates rates = bench::callRates(program);
            kept->calls = std::max(kept->calls, rates.calls);
            kept->callsWithIdleConnections = std::max(kept->callsWithIdleConnections, rates.callsWithIdleConnections);
            kept->honestP99MillisecondsDuringFlood =
                round == 0 ? rates.honestP99MillisecondsDuringFlood
                           : std::min(kept->honestP99MillisecondsDuringFlood, rates.honestP99MillisecondsDuringFlood);
        }
    }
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
        figures["server_below_other_percent"] = std::round(100 * (1 - best.calls / bestOther.calls));
    }
    return figures;
}

Figures pushLatency()
{
    // The moves follow the app's own duel rules, with the numbers that it ships.
    AppDriver app;
    app.seedReturningLearner();
    app.start();
    return {{"push_move_p99_ms", bench::pushLatencyMilliseconds()}};
}

} // namespace

int main(int argc, char** argv)
{
    // A client process of the calls-a-second benchmark.
    if (argc == 6 && std::string_view(argv[1]) == "--calls")
        return bench::makeCalls(std::atoi(argv[2]), argv[3], argv[4], std::atof(argv[5]));
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::fputs(usage, stdout);
        return EXIT_SUCCESS;
    }
    std::string other;
    if (argc > 2 && std::string_view(argv[1]) == "--against") {
        other = argv[2];
        argv += 2;
        argc -= 2;
    }
    const QRegularExpression only(argc > 1 ? argv[1] : "");
    if (argc > 2 || !only.isValid()) {
        std::fputs(usage, stderr);
        return 2;
    }
    // The figures alone go to standard output; whatever the app writes there while it is measured goes with its log.
    std::FILE* const json = fdopen(dup(STDOUT_FILENO), "w");
    if (!json || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        std::perror("tarvelo-bench");
        return EXIT_FAILURE;
    }
    const auto application = Simulator::initialise();

    // The growth in memory is measured first, while this process's heap is as fresh as an app's.
    const Benchmark benchmarks[] = {
        {"memory growth over 50 lessons",
         {{"resident_growth_over_50_lessons_mib", 5}},
         [] { return bench::lessonGrowth(); }},
        {"launch, memory and idling of the release program",
         {{"launch_to_first_window_s", 0.25},
          {"launch_to_tappable_map_s", 0.7},
          {"map_resident_mib", 95},
          {"idle_map_core_percent", 0.5}},
         [] { return bench::programFigures(); }},
        {"map", {{"map_drag_frame_p99_ms", 8}, {"window_opening_max_ms", 33}}, bench::mapFigures},
        {"answer recording", {{"answer_recording_p99_ms", 1}}, answerRecording},
        {"search keystroke", {{"search_keystroke_p99_ms", 1}}, searchKeystroke},
        {"push latency, 1,000 open sockets", {{"push_move_p99_ms", 20}}, pushLatency},
        {"server calls a second, 8 client processes",
         {{"server_idle_slowdown_percent", 20},
          {"server_below_other_percent", 0},
          {"server_honest_p99_ms_during_unsigned_flood", 500}},
         [&other] { return callRates(other); }},
    };
    Figures figures = Figures::object();
    bool allHold = true;
    try {
        for (const auto& [name, limits, measure] : benchmarks) {
            if (!only.match(name).hasMatch())
                continue;
            std::fprintf(stderr, "tarvelo-bench: %s\n", name);
            const Figures measured = measure();
            for (const auto& [key, value] : measured.items()) {
                if (figures.contains(key))
                    throw std::runtime_error("two benchmarks measure " + key);
                const auto limit = limits.find(key);
                if (limit == limits.end()) {
                    figures[key] = value;
                    continue;
                }
                const bool holds = value.get<double>() <= limit->second;
                allHold = allHold && holds;
                figures[key] = {{"measured", value}, {"limit", limit->second}, {"holds", holds}};
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tarvelo-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
    figures["all_hold"] = allHold;
    std::fprintf(json, "%s\n", figures.dump(2).c_str());
    std::fclose(json);
    return allHold ? EXIT_SUCCESS : EXIT_FAILURE;
}
