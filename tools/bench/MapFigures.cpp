/*
 * Times the app's own work in two parts, run one after the other on a single driver: first the
 * frames of a drag over the map, then the opening of each window in a list. Every opening must end
 * back on the map, because the next one starts from there. The drag is reported as a 99th
 * percentile, the openings singly and by their slowest.
 */
#include "bench/MapFigures.h"

#include "bench/FullLearner.h"
#include "engine/scene/Scene.h"
#include "learning/lesson/QuestionSiriesWin.h"
#include "support/AppDriver.h"
#include "ui/UIManager.h"
#include "ui/WinManager.h"

#include <QElapsedTimer>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace bench {

namespace {

constexpr int dragFrames = 300;

double milliseconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// For 300 frames the index is 297, so the two slowest frames lie above the result. The index stays
// below the size for any list that is not empty; an empty one gives 0.
double percentile99(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() * 99 / 100];
}

/// A slow finger up and down the grid, one frame at a time, each frame drawn.
std::vector<double> dragFrameTimes(AppDriver& app)
{
    const Vec2 middle = app.find("viewPort").worldPosition();
    std::vector<double> times;
    QElapsedTimer timer;
    app.simulator().press(middle);
    for (int frame = 0; frame < dragFrames; ++frame) {
        // The finger moves at most 15 units a frame (300 * 0.05), and 300 frames make 15 radians,
        // a little over two full swings.
        const double y = 300 * std::sin(frame * 0.05);
        timer.start();
        app.simulator().moveTo(middle + Vec2{0, y});
        app.step();
        app.simulator().draw();
        times.push_back(milliseconds(timer));
    }
    app.simulator().release(middle);
    app.settle();
    return times;
}

/// The work from the request to the first drawn frame of the window.
double openingMilliseconds(AppDriver& app, const std::function<void()>& open)
{
    QElapsedTimer timer;
    timer.start();
    open();
    app.step();
    app.simulator().draw();
    const double opening = milliseconds(timer);
    // The time is already taken, so neither settling nor the way back to the map counts towards
    // the opening.
    app.settle();
    app.back();
    while (app.currentWindow() != "MainWin")
        app.back();
    return opening;
}

} // namespace

nlohmann::ordered_json mapFigures()
{
    AppDriver app;
    seedFullLearner(app);
    app.start();
    if (app.currentWindow() == "TextPopUp")
        app.tap("okButton");

    const std::vector<double> frames = dragFrameTimes(app);
    double slowestOpening = 0;
    nlohmann::ordered_json openings;
    // Both helpers only wrap the call, so that nothing opens until openingMilliseconds has started
    // its timer.
    const auto show = [](WindowType type) { return [type] { UIManager::Show(type); }; };
    const auto openLesson = [](int lesson) { return [lesson] { QuestionSiriesWin::open(lesson); }; };
    for (const auto& [name, open] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"statistics", show(WindowType::WinStatistic)},
             {"profile", show(WindowType::WindowTypeProfile)},
             {"lists", show(WindowType::WindowTypeSpecLessons)},
             {"dialogs", show(WindowType::DialogsWin)},
             {"translator", show(WindowType::WindowTypeTranslator)},
             {"lesson", openLesson(1)}}) {
        const double opening = openingMilliseconds(app, open);
        openings[name] = opening;
        slowestOpening = std::max(slowestOpening, opening);
    }

    return {{"map_drag_frame_p99_ms", percentile99(frames)},
            {"window_opening_max_ms", slowestOpening},
            {"window_opening_ms", openings}};
}

} // namespace bench
