#include "bench/AnswerRecording.h"
#include "bench/PushLatency.h"
#include "storage/DBBehaviour.h"
#include "support/AppDriver.h"

#include <QRegularExpression>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

constexpr auto usage = "usage: tarvelo-bench [REGEX]\n";

/// One figure, and the most it may be where that is set.
struct Benchmark {
    const char* name;
    std::optional<double> limitMilliseconds;
    std::function<double()> measure;
};

double answerRecording()
{
    AppDriver app;
    app.seedReturningLearner();
    app.start();
    std::printf("answer recording over %zu words played\n", ww().getAllWordIds().size());
    return bench::answerRecordingMilliseconds();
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
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    const Benchmark benchmarks[] = {
        {"answer recording, 99th percentile over every word", 1.0, answerRecording},
        {"push latency, 99th percentile", std::nullopt, [] { return bench::pushLatencyMilliseconds(); }},
    };
    bool withinLimits = true;
    for (const auto& [name, limit, measure] : benchmarks) {
        if (!only.match(name).hasMatch())
            continue;
        const double milliseconds = measure();
        const bool within = !limit || milliseconds < *limit;
        withinLimits = withinLimits && within;
        std::printf("%-52s %8.3f ms%s\n", name, milliseconds, within ? "" : "  over the limit");
    }
    return withinLimits ? 0 : 1;
}
