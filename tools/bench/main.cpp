#include "bench/AnswerRecording.h"
#include "bench/MapFigures.h"
#include "bench/PushLatency.h"
#include "storage/DBBehaviour.h"
#include "support/AppDriver.h"

#include <QRegularExpression>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <exception>
#include <functional>
#include <map>

namespace {

constexpr auto usage = "usage: tarvelo-bench [REGEX]\n"
                       "Prints the figures of the benchmarks whose names match as one JSON object; fails when one is "
                       "over its limit.\n";

using Figures = nlohmann::ordered_json;

/// Figures that are measured together.
struct Benchmark {
    const char* name;
    std::function<Figures()> measure;
};

/// The most each figure may be, where that is set.
const std::map<std::string, double> limits{
    {"launch_to_first_window_s", 0.25}, {"launch_to_tappable_map_s", 0.7},
    {"map_resident_mib", 95},           {"resident_growth_over_50_lessons_mib", 5},
    {"idle_map_core_percent", 0.5},     {"map_drag_frame_p99_ms", 8},
    {"window_opening_max_ms", 33},      {"answer_recording_p99_ms", 1},
};

Figures answerRecording()
{
    AppDriver app;
    app.seedReturningLearner();
    app.start();
    const auto words = ww().getAllWordIds().size();
    return {{"answer_recording_words", words}, {"answer_recording_p99_ms", bench::answerRecordingMilliseconds()}};
}

} // namespace

int main(int argc, char** argv)
{
    const QRegularExpression only(argc > 1 ? argv[1] : "");
    if (argc > 2 || !only.isValid()) {
        std::fputs(usage, stderr);
        return 2;
    }
    const auto application = Simulator::initialise();

    const Benchmark benchmarks[] = {
        {"map", bench::mapFigures},
        {"answer recording", answerRecording},
        {"push latency", [] { return Figures{{"push_move_p99_ms", bench::pushLatencyMilliseconds()}}; }},
    };
    Figures figures = Figures::object();
    std::vector<std::string> overLimit;
    try {
        for (const auto& [name, measure] : benchmarks) {
            if (!only.match(name).hasMatch())
                continue;
            const Figures measured = measure();
            for (const auto& [key, value] : measured.items()) {
                figures[key] = value;
                const auto limit = limits.find(key);
                if (limit != limits.end() && value.get<double>() > limit->second)
                    overLimit.push_back(key);
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tarvelo-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
    if (!overLimit.empty())
        figures["over_limit"] = overLimit;
    std::puts(figures.dump().c_str());
    return overLimit.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
