#include "bench/MapFigures.h"

#include "app/base/AppConfig.h"
#include "engine/scene/Scene.h"
#include "learning/lesson/QuestionSiriesWin.h"
#include "storage/DBBehaviour.h"
#include "storage/DBController.h"
#include "storage/content/QuestionsConfig.h"
#include "support/AppDriver.h"
#include "support/SeededProgress.h"
#include "ui/UIManager.h"
#include "ui/WinManager.h"

#include <QElapsedTimer>
#include <QFile>
#include <nlohmann/json.hpp>

#include <sys/resource.h>

#include <algorithm>

namespace bench {

namespace {

constexpr int lessonsOpened = 50;
constexpr double idleSeconds = 10;
constexpr int dragFrames = 300;

double milliseconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

double residentMebibytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double percentile99(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() * 99 / 100];
}

void fillTheLists()
{
    for (int lesson = 1; !specLessonWorker().isSpecLessonsFulled(); ++lesson) {
        for (Question word : QuestionsConfig::instance().getQuestionByLesson(lesson)) {
            if (specLessonWorker().addWordToSpecLesson(word) < DBSpecLessonWorker::AlreadyKept)
                return;
        }
    }
}

void learnEverything(AppDriver& app)
{
    app.seedReturningLearner();
    app.seed([] {
        DBController::Instance()->BeginTransaction();
        for (int lesson = 1; lesson <= Quorvin::AppConfig::ExercisesCount(); ++lesson)
            SeededProgress::learnLesson(lesson, lesson % 4);
        fillTheLists();
        DBController::Instance()->EndTransaction();
        sw().setCourseNumber(1);
    });
}

bool mapTakesTaps(AppDriver& app)
{
    const Node lesson = app.find("lesson1");
    return lesson && app.canTap(lesson) && app.currentWindow() == "MainWin";
}

/// A slow finger up and down the grid, one frame at a time, each frame drawn.
std::vector<double> dragFrameTimes(AppDriver& app)
{
    const Vec2 middle = app.find("viewPort").worldPosition();
    std::vector<double> times;
    QElapsedTimer timer;
    app.simulator().press(middle);
    for (int frame = 0; frame < dragFrames; ++frame) {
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
    learnEverything(app);

    QElapsedTimer timer;
    timer.start();
    app.launch();
    app.runUntil([] { return bool(WinManager::instance().getCurrentWindow()); });
    app.simulator().draw();
    const double firstWindow = milliseconds(timer);
    app.runUntil([&] { return mapTakesTaps(app); }, 60);
    app.simulator().draw();
    const double mapReady = milliseconds(timer);
    app.settle();
    if (app.currentWindow() == "TextPopUp")
        app.tap("okButton");

    const double resident = residentMebibytes();
    const double processorBefore = processorSeconds();
    app.runFor(idleSeconds);
    const double idleShare = (processorSeconds() - processorBefore) / idleSeconds;

    const std::vector<double> frames = dragFrameTimes(app);
    double slowestOpening = 0;
    nlohmann::ordered_json openings;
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

    const double beforeLessons = residentMebibytes();
    for (int lesson = 1; lesson <= lessonsOpened; ++lesson)
        openingMilliseconds(app, openLesson(lesson));
    const double growth = residentMebibytes() - beforeLessons;

    return {{"launch_to_first_window_s", firstWindow / 1000},
            {"launch_to_tappable_map_s", mapReady / 1000},
            {"map_resident_mib", resident},
            {"resident_growth_over_50_lessons_mib", growth},
            {"idle_map_core_percent", 100 * idleShare},
            {"map_drag_frame_p99_ms", percentile99(frames)},
            {"window_opening_max_ms", slowestOpening},
            {"window_opening_ms", openings}};
}

} // namespace bench
