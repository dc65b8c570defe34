/*
 * Stages pictures of the home map and the popups around it. Most map pictures share one helper
 * that seeds progress, starts the app and taps okButton, so a picture adds just the taps that
 * follow from there. Popups that need no progress are pushed right after a plain start.
 */
#include "gallery/Gallery.h"

#include "engine/core/Clock.h"
#include "home/popups/ChoiseLevelPopup.h"
#include "home/popups/RepeateActive.h"
#include "storage/DBBehaviour.h"
#include "support/MapProgress.h"

namespace {

/// A week into the first course, with a lesson in every state.
void startWeekIn(AppDriver& app, const QString& mapType, bool askedToRate)
{
    app.seed([] {
        for (int lesson = 1; lesson <= 4; ++lesson)
            MapProgress::master(lesson);
        MapProgress::openExam(5, 2);
        MapProgress::complete(5);
    });
    // The clock jumps 28 hours between the two seeds, so lessons 1 to 5 are written before the
    // jump and lessons 6 to 8 after it.
    Clock::setVirtualTime(Clock::now().addDays(1).addHours(4));
    app.seed([&] {
        MapProgress::complete(6);
        MapProgress::begin(7, 3);
        MapProgress::plan(8, 13);
        sw().setLevel(3);
        sw().setLaterPlayedLesson(7);
        sw().setMapType(mapType);
        // The flag is stored inverted: askedToRate = true leaves RateMeClicked false.
        sw().setRateMeClicked(!askedToRate);
    });
    app.start();
    app.tap("okButton");
    app.runFor(1.5);
}

} // namespace

PICTURE(BigMap)
{
    startWeekIn(app, "big_map", false);
}

PICTURE(BigMapNewCourse)
{
    startWeekIn(app, "big_map", true);
    app.tap("nextChapterBtn");
    app.runFor(2);
}

PICTURE(SmallMap)
{
    startWeekIn(app, "small_map", true);
}

PICTURE(ChoiseLevelPopup)
{
    app.start();
    ChoiseLevelPopup::push();
}

PICTURE(ChoiseExamTypePopup)
{
    startWeekIn(app, "big_map", false);
    app.tap("exam5");
}

PICTURE(LessonAheadOfPlan)
{
    startWeekIn(app, "big_map", false);
    app.tap("lesson9");
}

PICTURE(RepeateActive)
{
    app.start();
    RepeateActive::push();
}

PICTURE(BigMapOnNewYearsEve)
{
    // Set before the seed, so the seeding too runs on that evening.
    Clock::setVirtualTime(DateTime(2027, 12, 31, 18, 0));
    app.seed([] {
        MapProgress::master(1);
        MapProgress::complete(2);
        MapProgress::plan(4, 9);
        MapProgress::begin(4, 1);
        MapProgress::begin(8, 3);
        sw().setRateMeClicked(true);
    });
    app.start();
}
