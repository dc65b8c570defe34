#include "bench/LessonGrowth.h"

#include "bench/FullLearner.h"
#include "bench/ProcessMemory.h"
#include "engine/core/Log.h"
#include "learning/lesson/QuestionSiriesWin.h"
#include "support/AppDriver.h"
#include "support/ExercisePlayer.h"
#include "support/SearchIndex.h"
#include "support/fakes/FakeAnalyticsBackEnds.h"
#include "support/fakes/FakeAudioOutput.h"
#include "support/fakes/FakeTTSManager.h"

namespace bench {

namespace {

constexpr int lessonSteps = 6;

void backTo(AppDriver& app, const QString& window)
{
    while (app.currentWindow() != window)
        app.back();
}

/// Back on the map, after what the app lets go of a while after a window has closed, and drawn.
void restOnMap(AppDriver& app)
{
    backTo(app, "MainWin");
    app.runFor(2);
    app.simulator().draw();
    app.device.analytics->records.clear();
    app.device.audio->played.clear();
    app.device.audio->stopped.clear();
    app.device.speech->spoken.clear();
}

/// The driver keeps every line it is shown; meanwhile it is shown only the faults, which it must still see.
class OnlyFaultsToDriver {
public:
    OnlyFaultsToDriver()
    {
        *_driver = Log::setHandler([driver = _driver](LogType type, const QString& message) {
            if (type != LogType::Log && *driver)
                (*driver)(type, message);
        });
    }

    ~OnlyFaultsToDriver() { Log::setHandler(*_driver); }

    OnlyFaultsToDriver(const OnlyFaultsToDriver&) = delete;
    OnlyFaultsToDriver& operator=(const OnlyFaultsToDriver&) = delete;

private:
    std::shared_ptr<Log::Handler> _driver = std::make_shared<Log::Handler>();
};

void playLesson(AppDriver& app, int lesson)
{
    ExercisePlayer player(app);
    QuestionSiriesWin::open(lesson);
    app.settle();
    for (int step = 0; step < lessonSteps; ++step) {
        app.tap("QuestionSiriesWin/step" + toText(step));
        player.finishSeries();
        backTo(app, "QuestionSiriesWin");
        app.simulator().draw();
    }
    restOnMap(app);
}

} // namespace

nlohmann::ordered_json lessonGrowth(int lessons)
{
    AppDriver app;
    const OnlyFaultsToDriver onlyFaults;
    seedFullLearner(app);
    app.start();
    // The search index is built once at the start, whatever is played after.
    waitForSearchIndex(app);
    restOnMap(app);

    const double before = statusMebibytes("self");
    const double fileBefore = statusMebibytes("self", "RssFile");
    playLesson(app, 1);
    const double afterFirst = statusMebibytes("self");
    for (int lesson = 2; lesson <= lessons; ++lesson)
        playLesson(app, lesson);
    const double after = statusMebibytes("self");
    const double fileAfter = statusMebibytes("self", "RssFile");
    app.quit();
    return {{"resident_growth_over_50_lessons_mib", after - before},
            {"resident_growth_after_the_first_lesson_mib", after - afterFirst},
            {"resident_growth_over_50_lessons_in_mapped_files_mib", fileAfter - fileBefore}};
}

} // namespace bench
