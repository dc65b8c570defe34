/*
 * Drives the whole app through its map screen: each test seeds stored progress, starts the app,
 * taps, drags or turns the wheel, and reads back texts, colours, sprites and sent events. The
 * order matters, since settings, screen size and progress are put in place before the start and
 * the map is drawn from them. Progress that changes after the start shows up once an update event
 * or the clock brings it to the map. The fixture's helpers hide what differs between runs, such as
 * questions that may or may not appear before a lesson starts.
 */
#include "engine/core/Clock.h"
#include "home/map/CourseLayout.h"
#include "home/map/MainWinContaner.h"
#include "storage/DBBehaviour.h"
#include "storage/content/QuestionsConfig.h"
#include "support/AppTest.h"
#include "support/LocalZone.h"
#include "support/MapProgress.h"
#include "ui/UIManager.h"
#include "ui/WinManager.h"

using testing::ElementsAre;

namespace {

// Courses and lessons both count from 1, so course c covers lessons (c - 1) * 50 + 1 to c * 50.
// Course 2 starts at 51 and course 6 at 251.
constexpr int courses = 6;
constexpr int lessonsInCourse = 50;

QString lesson(int number)
{
    return "lesson" + toText(number);
}

// An exam carries the number of the lesson that follows it: exam 5 comes after lessons 1 to 4, and
// exam 51 closes the first course after lesson 50. Exams and lessons therefore share numbers and
// differ by the prefix of their node names.
QString exam(int number)
{
    return "exam" + toText(number);
}

class MapJourney : public AppTest {
protected:
    void startOn(const QString& mapType)
    {
        // Seeding comes before the start, because the map type is read from the stored settings. A
        // test's own seed calls made before this helper run ahead of the returning learner's, so
        // the two have to leave each other's values alone.
        app.seedReturningLearner();
        app.seed([&] { sw().setMapType(mapType); });
        app.start();
    }

    /// A finger across the middle of the map, from right to left for a positive `pages`.
    void swipe(int pages)
    {
        // The middle is read once, before the first swipe. Each swipe covers 400 units sideways at
        // a constant height 300 below the middle, and the second that follows lets the page come
        // to rest before the next one begins.
        const Vec2 middle = app.find("viewPort").worldPosition();
        for (int i = 0; i < std::abs(pages); ++i) {
            const double side = pages > 0 ? 1 : -1;
            app.drag(middle + Vec2{200 * side, -300}, middle + Vec2{-200 * side, -300});
            app.runFor(1);
        }
    }

    void turn(const QString& arrow)
    {
        app.tap(arrow);
        app.runFor(1);
    }

    QString courseName() const { return app.text("chapterName"); }

    /// Whatever a tap on a lesson asks first is answered so that the lesson starts.
    void agreeToStart()
    {
        // The answers are tried in one pass and in this order, so the question about changing the
        // course is answered before the recommendation. A question that is not on screen is
        // skipped, which lets the same helper serve lessons that start at once.
        for (const char* answer : {"str_yes", "str_recomendation_popup_now"}) {
            if (app.currentWindow() == "TwoBtnPopUp" && app.seesText(localize(answer)))
                app.tapText(localize(answer));
        }
    }

    void leaveToMap()
    {
        // At most five steps back are made; a sixth round fails with the name of the window that
        // held it up. The assertion returns from this helper alone, so the calling test goes on
        // after a failure.
        for (int tries = 0; app.currentWindow() != "MainWin"; ++tries) {
            ASSERT_LT(tries, 5) << app.currentWindow().toStdString();
            app.back();
            if (app.currentWindow() == "TwoBtnPopUp")
                app.tapText(localize("str_quit"));
            app.runFor(0.5);
        }
    }
};

// The parameter is the map type as it is stored in the settings, which lets it go straight into
// startOn.
class BothMaps : public MapJourney, public testing::WithParamInterface<const char*> {};

} // namespace

TEST_F(MapJourney, TheFirstStartAsksForTheLanguageAndTheCourseAndOpensTheMapThere)
{
    // A device language that the app does not speak.
    app.options.systemLanguage = QLocale::German;
    // No learner is seeded here, so the app starts with empty storage and has to ask for both the
    // language and the course.
    app.start();
    ASSERT_EQ(app.currentWindow(), "ChangeLangPopup");
    app.tap("es");
    ASSERT_EQ(app.currentWindow(), "ChoiseLevelPopup");
    EXPECT_EQ(app.text("ChoiseLevelPopup/title"), localize("str_choise_level_title"));
    app.tap("intermidButton");
    app.runFor(1);

    EXPECT_EQ(sw().getCourseNumber(), 2);
    // Choosing the middle level opens the first three lessons of course 2, 51 to 53. Lesson 54
    // marks the upper edge of what may be open.
    EXPECT_TRUE(lw().isLessonOpened(51) && lw().isLessonOpened(53) && !lw().isLessonOpened(54));
    EXPECT_TRUE(app.sees(lesson(51)));
    EXPECT_EQ(courseName(), localize("str_chapter2"));
    ASSERT_EQ(app.events("choise_level_clicked").size(), 1u);
    EXPECT_EQ(app.events("choise_level_clicked")[0]["course_number"], 2);
    EXPECT_THAT(app.sentEvents("LANG_POPUP_SHOWN"), ElementsAre("lang=QString:de"));
    EXPECT_THAT(app.sentEvents("LANG_POPUP_LANG_CHOSEN"), ElementsAre("lang=QString:es"));
    EXPECT_THAT(app.sentEvents("choise_level_shown"), ElementsAre(""));

    // The restart keeps the storage, so both answers must have been saved. The first-appearance
    // event still counts one, which shows that the second start did not send it again.
    app.restart();
    EXPECT_NE(app.currentWindow(), "ChoiseLevelPopup");
    EXPECT_NE(app.currentWindow(), "ChangeLangPopup");
    EXPECT_TRUE(app.sees(lesson(51)));
    EXPECT_EQ(app.events("Map_appeared_first_time").size(), 1u);
}

TEST_F(MapJourney, AStoredCourseThatDoesNotExistOpensTheNearestOne)
{
    app.seedReturningLearner();
    // Courses end at 6, so a stored 9 is brought down to 6, and the map opens at lesson 5 * 50 + 1
    // = 251.
    app.seed([] { sw().setCourseNumber(9); });
    app.start();
    EXPECT_EQ(courseName(), localize("str_chapter6"));
    EXPECT_TRUE(app.sees(lesson(251)));
}

TEST_P(BothMaps, EveryCourseIsReachedByDragAndByArrow)
{
    startOn(GetParam());
    const bool big = QString(GetParam()) == "big_map";
    // The big map gives a course one page, the small map splits it into several. With one page per
    // course the last page is 6 * 1 - 1 = 5, because pages count from 0 here.
    const int pagesPerCourse = big ? 1 : CourseLayout::pagesInCourse;
    const int lastPage = courses * pagesPerCourse - 1;
    const auto firstLessonOn = [&](int page) {
        return big ? page * lessonsInCourse + 1 : CourseLayout::firstLessonOnPage(page);
    };

    // The map starts on page 0, where there is nothing to go back to.
    EXPECT_FALSE(app.canTap(app.find("prevChapterBtn")));
    for (int page = 1; page <= lastPage; ++page) {
        swipe(1);
        ASSERT_TRUE(app.sees(lesson(firstLessonOn(page)))) << page;
        // The integer division puts all pages of one course under the same title: on the big map
        // page 5 gives 5 / 1 + 1, course 6.
        EXPECT_EQ(courseName(), localize("str_chapter" + toText(page / pagesPerCourse + 1)));
    }
    // One swipe beyond the end must leave the last page where it is.
    swipe(1);
    EXPECT_TRUE(app.sees(lesson(firstLessonOn(lastPage))));
    EXPECT_FALSE(app.canTap(app.find("nextChapterBtn")));

    // The way back starts one page before the last, since the map already stands on that one, and
    // uses the arrow so that both ways of turning are covered.
    for (int page = lastPage - 1; page >= 0; --page) {
        turn("prevChapterBtn");
        ASSERT_TRUE(app.sees(lesson(firstLessonOn(page)))) << page;
    }
    EXPECT_EQ(courseName(), localize("str_chapter1"));
    turn("nextChapterBtn");
    EXPECT_TRUE(app.sees(lesson(firstLessonOn(1))));
}

TEST_P(BothMaps, TheLastLessonAndTheLastExamOfEveryCourseCanBeStarted)
{
    // The two lessons before each closing exam are completed, 49 and 50 for exam 51, so that the
    // exam counts as ready without playing the whole course.
    app.seed([] {
        for (int course = 1; course <= courses; ++course) {
            MapProgress::complete(course * lessonsInCourse - 1);
            MapProgress::complete(course * lessonsInCourse);
        }
    });
    startOn(GetParam());
    // Completed lessons can be due for repetition, and the popup announcing it would cover the
    // map.
    if (app.currentWindow() == "TextPopUp")
        app.tap("okButton");

    for (int course = 1; course <= courses; ++course) {
        const int last = course * lessonsInCourse;
        // The number of turns depends on the map, so the arrow is pressed until the lesson shows.
        // The map stays where the previous course left it, which is why the search goes forward.
        while (!app.sees(lesson(last)))
            turn("nextChapterBtn");
        app.tap(lesson(last));
        agreeToStart();
        ASSERT_EQ(app.currentWindow(), "QuestionSiriesWin") << last;
        leaveToMap();

        // The first tap on an exam whose lessons are done draws its words; the second offers the difficulties.
        app.tap(exam(last + 1));
        app.tap(exam(last + 1));
        ASSERT_EQ(app.currentWindow(), "ChoiseExamTypePopup") << last + 1;
        app.tap("beginerButton");
        app.runFor(1);
        // Choosing a difficulty must both store a session under the exam's number and leave the
        // map, so the two are checked separately.
        EXPECT_TRUE(examWorker().isExamSessionExists(last + 1));
        EXPECT_NE(app.currentWindow(), "MainWin");
        leaveToMap();
    }
}

// The empty prefix keeps the test names short; they end in /0 for the big map and /1 for the small
// one.
INSTANTIATE_TEST_SUITE_P(, BothMaps, testing::Values("big_map", "small_map"));

TEST_F(MapJourney, TheBigMapScrollsToItsLastRowByDragAndWheelAndNoFurther)
{
    startOn("big_map");
    const Node grid = app.find("lessonsHolder");
    const double top = grid.anchoredPosition().y;
    const Vec2 middle = app.find("viewPort").worldPosition();

    // The finger moves 500 units up, from 300 below the middle to 200 above it. More than 400 of
    // them must reach the grid after it has had two seconds to settle.
    app.drag(middle + Vec2{0, -300}, middle + Vec2{0, 200});
    app.runFor(2);
    const double dragged = grid.anchoredPosition().y - top;
    EXPECT_GT(dragged, 400);

    // A hundred wheel steps are far more than the grid is long, so it stops at its lower end. The
    // last lesson and the exam after it must then be within reach of a tap, not merely drawn.
    app.simulator().wheel(middle, 100);
    app.runFor(1);
    EXPECT_TRUE(app.canTap(app.find(exam(51))));
    EXPECT_TRUE(app.canTap(app.find(lesson(50))));
    const double bottom = grid.anchoredPosition().y;
    app.simulator().wheel(middle, 5);
    app.runFor(1);
    // Exact equality is meant: at the limit, further steps may not move the grid at all, and the
    // way back must end precisely at the starting position.
    EXPECT_EQ(grid.anchoredPosition().y, bottom);

    app.simulator().wheel(middle, -100);
    app.runFor(1);
    EXPECT_EQ(grid.anchoredPosition().y, top);
}

TEST_F(MapJourney, ButtonsShowTheirStatesAndFollowTheClockIntoTheNewYear)
{
    // Noon on New Year's Eve makes the next day fall into another year, so countdowns and dates
    // are tested across that border.
    Clock::setVirtualTime(DateTime(2027, 12, 31, 12, 0));
    app.seedReturningLearner();
    // One lesson is put into each state: 1 mastered, 2 completed, 4 begun and planned for today, 8
    // begun within the plan. Lesson 11 lies beyond the plan, which ends at 9, and stays untouched.
    app.seed([] {
        MapProgress::master(1);
        MapProgress::complete(2);
        MapProgress::plan(4, 9);
        MapProgress::begin(4, 1);
        MapProgress::begin(8, 3);
    });
    app.start();

    EXPECT_EQ(Image(app.find("lesson1/stateIcon")).sprite(), "icon_check_double");
    EXPECT_EQ(Image(app.find("lesson1/infoBack")).color(), WinManager::greenColor);
    EXPECT_FALSE(app.sees("lesson1/levelNumberLabel"));
    EXPECT_EQ(Image(app.find("lesson2/stateIcon")).sprite(), "icon_check");
    EXPECT_EQ(Image(app.find("lesson2/infoBack")).color(), WinManager::blueColor);
    EXPECT_EQ(Image(app.find("lesson4/infoBack")).color(), WinManager::redColor);
    EXPECT_EQ(Label(app.find("lesson4/levelNumberLabel")).color(), Color::white());
    EXPECT_EQ(Label(app.find("lesson11/levelNumberLabel")).color(), Color::black());
    EXPECT_FALSE(app.sees("lesson11/scheduleLabel"));

    // A hidden label yields an empty string, so the absence of a date can be compared like a text.
    const auto plan = [&](int number) {
        const QString label = lesson(number) + "/scheduleLabel";
        return app.sees(label) ? app.text(label) : QString();
    };
    // The start took some seconds of the minute.
    EXPECT_EQ(plan(2), "26:59");
    // The plan gives each lesson a day: 4 is for 31 December, 5 for 1 January, 6 for the 2nd.
    // Lesson 8 shows nothing but keeps its day, so 9 falls on the 5th.
    EXPECT_EQ(plan(4), localize("str_today"));
    EXPECT_EQ(Image(app.find("lesson4/scheduleBack")).color(), WinManager::redColor);
    EXPECT_EQ(plan(5), localize("str_tomorrow"));
    EXPECT_EQ(Image(app.find("lesson5/scheduleBack")).color(), WinManager::greenColor);
    EXPECT_EQ(plan(6), "02.01");
    EXPECT_EQ(plan(8), "") << "a partly completed lesson waits for no date";
    EXPECT_EQ(plan(9), "05.01");

    Clock::setVirtualTime(DateTime(2027, 12, 31, 12, 1, 30));
    app.runFor(1);
    // From 12:01:30 to 15:00 on the next day are 26 hours, 58 minutes and 30 seconds; the seconds
    // are cut off, not rounded.
    EXPECT_EQ(plan(2), "26:58");

    Clock::setVirtualTime(DateTime(2028, 1, 1, 14, 59, 30));
    app.runFor(1);
    // Half a minute is left, which reads as zero although the repetition is not due yet, so the
    // repeat icon must still be hidden.
    EXPECT_EQ(plan(2), "00:00");
    EXPECT_FALSE(app.sees("lesson2/repeateIcon"));
    // Lesson 4 was not finished on the 31st, so the whole plan has moved by a day: 5 is now for 2
    // January and 6 for the 3rd.
    EXPECT_EQ(plan(5), localize("str_tomorrow"));
    EXPECT_EQ(plan(6), "03.01");

    Clock::setVirtualTime(DateTime(2028, 1, 1, 15, 0));
    app.runFor(61);
    // Once the time is reached, the countdown gives way to the repeat icon with the lesson's ten
    // words.
    EXPECT_EQ(plan(2), "");
    EXPECT_EQ(app.text("lesson2/repeateIcon/count"), "10");
}

/// A base of its own, so that the zone is in place before the app starts and stays until it has quit.
struct InNewYork {
    LocalZone zone{"America/New_York"};
};

/// The Saturday afternoon before the clocks go forward.
class MapJourneyInNewYork : private InNewYork, public MapJourney {
protected:
    // The body runs after both bases are built, so this local time is already understood in the
    // New York zone.
    MapJourneyInNewYork() { Clock::setVirtualTime(DateTime(2027, 3, 13, 16, 0)); }
};

TEST_F(MapJourneyInNewYork, RepetitionCountdownsLoseTheHourThatTheClocksSkip)
{
    // Being constexpr, the number can be used inside the seeding lambda without a capture.
    constexpr int list = DBSpecLessonWorker::SpecLessonFirstNumber;
    app.seedReturningLearner();
    // A lesson and a word list are completed at the same moment, so both must count down to the
    // same time, one on the map and one in the window of lists.
    app.seed([] {
        MapProgress::complete(2);
        for (Question word : QuestionsConfig::instance().getQuestionByLesson(7))
            specLessonWorker().addWordToSpecLesson(word);
        lw().setLessonComplited(list);
    });
    app.start();
    const auto countdown = [&] { return app.text("lesson2/scheduleLabel"); };

    // Due tomorrow at 15:00, which is only 22 hours away: the clocks go forward at 2:00.
    Clock::setVirtualTime(DateTime(2027, 3, 13, 16, 0, 30));
    app.runFor(1);
    EXPECT_EQ(countdown(), "21:59");
    UIManager::Show(WindowType::WindowTypeSpecLessons);
    app.settle();
    EXPECT_EQ(app.text("list1/statusInfo"), localize("str_repeate_after", "21:59"));
    app.back();

    // By the wall clock 15:00 is 13 hours and 30 seconds away, but the skipped hour leaves 12
    // hours and 30 seconds.
    Clock::setVirtualTime(DateTime(2027, 3, 14, 1, 59, 30));
    app.runFor(1);
    EXPECT_EQ(countdown(), "12:00");
    app.runFor(60);
    // This makes sure that the minute really led from 1:59 to 3:00; without the jump, the last
    // countdown would prove nothing.
    ASSERT_EQ(Clock::now().hour(), 3);
    EXPECT_EQ(countdown(), "11:59");
}

TEST_F(MapJourney, ADueRepetitionIsAnnouncedOnceAndInTheLanguageChosenOverIt)
{
    app.seedReturningLearner();
    app.seed([] { MapProgress::complete(1); });
    // The repetition falls due at 15:00 on the next day, so a restart at 16:00 finds it an hour
    // overdue.
    app.restartAt(Clock::now().addDays(1).date().addHours(16));
    ASSERT_EQ(app.currentWindow(), "TextPopUp");
    EXPECT_EQ(app.text("TextPopUp/text"), localize("str_repeate_start_popup_info", 1, "15.00"));
    EXPECT_TRUE(app.sees("lesson1/repeateIcon"));

    // The popup is left open on purpose: the profile goes over it, and the language changes while
    // it waits underneath.
    UIManager::Show(WindowType::WindowTypeProfile);
    app.settle();
    app.tap("languageButton");
    app.tap("pt");
    app.back();
    ASSERT_EQ(app.currentWindow(), "TextPopUp");
    // The expected text is looked up after the switch, so it is in the new language, and the open
    // popup must have followed.
    EXPECT_EQ(app.text("TextPopUp/title"), localize("str_repeate").toUpper());
    EXPECT_EQ(app.text("TextPopUp/text"), localize("str_repeate_start_popup_info", 1, "15.00"));

    app.tap("okButton");
    // Returning to the map a second time must not bring the announcement back, now that it has
    // been confirmed.
    UIManager::Show(WindowType::WindowTypeProfile);
    app.settle();
    app.back();
    EXPECT_EQ(app.currentWindow(), "MainWin");
}

TEST_F(MapJourney, TheSwitchTradesTheMapsBackAndForthAndTheBackKeyAsksBeforeQuitting)
{
    startOn("big_map");
    app.tap("changeMapButton");
    app.runFor(1);
    EXPECT_TRUE(app.sees("smallMap/lesson1"));
    EXPECT_FALSE(app.sees("map"));
    app.tap("changeMapButton");
    app.runFor(1);
    EXPECT_TRUE(app.sees("map/lesson1"));
    std::vector<QVariant> types;
    // The event names the map that is switched to, so starting from the big one the small one
    // comes first.
    for (const QVariantMap& event : app.events("map_type_change"))
        types.push_back(event["map_type"]);
    EXPECT_THAT(types, testing::ElementsAre("small_map", "big_map"));

    app.back();
    EXPECT_EQ(app.currentWindow(), "TwoBtnPopUp");
    EXPECT_EQ(app.text("TwoBtnPopUp/title"), localize("str_quit_win_title").toUpper());
    app.tapText(localize("str_stay"));
    EXPECT_EQ(app.currentWindow(), "MainWin");
}

TEST_F(MapJourney, ALessonOfAnotherCourseAsksFirstAndNoLeadsBackToTheCourse)
{
    startOn("big_map");
    swipe(1);
    app.tap(lesson(51));
    ASSERT_EQ(app.currentWindow(), "TwoBtnPopUp");
    // The two numbers are the course being left and the one being entered.
    EXPECT_EQ(app.text("TwoBtnPopUp/text"), localize("str_change_course_text", 1, 2));
    app.tapText(localize("str_no"));
    app.runFor(1);
    // Refusing turns the map back to the current course as well as keeping the stored number.
    EXPECT_TRUE(app.sees(lesson(1)));
    EXPECT_EQ(sw().getCourseNumber(), 1);

    swipe(1);
    app.tap(lesson(51));
    app.tapText(localize("str_yes"));
    EXPECT_EQ(app.currentWindow(), "QuestionSiriesWin");
    EXPECT_EQ(sw().getCourseNumber(), 2);
}

TEST_F(MapJourney, ExamsShowTheirStarsAndOpenWordsAndTheChoiceWhichDifficultiesArePassed)
{
    app.seed([] {
        for (int number = 1; number <= 8; ++number)
            MapProgress::complete(number);
        // Exam 5 has two difficulties passed, while exam 9 has its words drawn but none passed.
        // Both sessions exist already, so a single tap on exam 5 is enough to open the choice.
        MapProgress::openExam(5, 2);
        MapProgress::openExam(9, 0);
    });
    startOn("big_map");
    if (app.currentWindow() == "TextPopUp")
        app.tap("okButton");

    std::vector<Color> stars;
    for (const Node& star : app.find("exam5/stars").children())
        stars.push_back(Image(star).color());
    const Color grey{0.8, 0.8, 0.8, 1};
    EXPECT_THAT(stars, testing::ElementsAre(WinManager::darkBlueColor, WinManager::darkBlueColor, grey));
    EXPECT_FALSE(app.sees("exam5/repeateIcon"));
    EXPECT_EQ(app.text("exam9/repeateIcon/count"), "20");
    EXPECT_EQ(Image(app.find("exam9/infoBack")).color(), WinManager::blueColor);
    EXPECT_EQ(Image(app.find("exam9/stars").children().front()).color(), grey);
    app.tap(exam(5));
    ASSERT_EQ(app.currentWindow(), "ChoiseExamTypePopup");
    const std::vector<std::pair<QString, bool>> rows{
        {"beginerButton", true}, {"intermidButton", true}, {"advancedButton", false}};
    for (const auto& [row, passed] : rows) {
        const Label progress(app.find(row + "/progress"));
        EXPECT_EQ(progress.text(), passed ? "20/20" : "0/20") << row.toStdString();
        // The comparison checks both directions: a passed row must be green and an open one must
        // not be.
        EXPECT_EQ(progress.color() == WinManager::greenColor, passed) << row.toStdString();
    }
}

TEST_F(MapJourney, TheTopBarCountsUpToTheWordsStudiedAndMarksStatisticsNotSeenToday)
{
    app.seed([] {
        MapProgress::complete(1);
        // The statistics were last seen yesterday, which is what makes the red mark appear today.
        sw().setLastStatWatchTime(Clock::utcNow().date().addDays(-1));
    });
    startOn("big_map");
    app.runFor(1);
    EXPECT_EQ(app.text("wordsStudiedLabel"), "10");
    EXPECT_EQ(app.text("studiedLabel"), localize("str_learned_words_skiped", 10, 0));
    ASSERT_TRUE(app.sees("redCircleStats"));

    app.tap("statsButton");
    EXPECT_EQ(app.currentWindow(), "StatisticWin");
    app.back();
    EXPECT_FALSE(app.sees("redCircleStats"));
    // The visit must be stored, since the mark stays away after a restart on the same day and
    // returns with the next one.
    app.restart();
    EXPECT_FALSE(app.sees("redCircleStats"));
    app.restartAt(Clock::now().addDays(1));
    EXPECT_TRUE(app.sees("redCircleStats"));
}

TEST_F(MapJourney, TheSmallMapStaysPutUnderAVerticalDragAndTurnsItsPagesByWheel)
{
    startOn("small_map");
    const Node holder = app.find("lessonsHolder");
    const Vec2 before = holder.worldPosition();
    const Vec2 middle = app.find("viewPort").worldPosition();
    // This is the same drag that scrolls the big map, so the small one is shown to ignore it and
    // not merely to miss it.
    app.drag(middle + Vec2{0, -300}, middle + Vec2{0, 200});
    app.runFor(1);
    EXPECT_EQ(holder.worldPosition(), before);

    app.simulator().wheel(middle, 1);
    app.runFor(1);
    EXPECT_TRUE(app.sees(lesson(5)));
    app.simulator().wheel(middle, -1);
    app.runFor(1);
    EXPECT_TRUE(app.sees(lesson(1)));
}

TEST_F(MapJourney, OnceTheRateMeQuestionIsAnsweredItsRowClosesUp)
{
    startOn("big_map");
    const double below = app.find(lesson(13)).worldPosition().y;
    const double above = app.find(lesson(12)).worldPosition().y;
    // Lessons stand four to a row, so 12 ends the third row and 13 begins the fourth. Rows are 141
    // apart, and the question between these two adds 165.
    EXPECT_NEAR(above - below, 141 + 165, 0.1) << "the fourth row stands below the question";

    app.tap("raitmeBtns/leftBtn");
    app.tap("raitmeBtns/leftBtn");
    app.runFor(1);
    EXPECT_FALSE(app.sees("raitmeBtns"));
    EXPECT_NEAR(app.find(lesson(12)).worldPosition().y - app.find(lesson(13)).worldPosition().y, 141, 0.1);
}

TEST_F(MapJourney, StartingTomorrowsLessonTodayMovesThePlanOnceTheMapIsBack)
{
    // Lesson 1 is planned for today and lesson 2 for tomorrow, which is why tapping lesson 2
    // brings up a question.
    app.seed([] { MapProgress::plan(1, 5); });
    startOn("big_map");
    EXPECT_EQ(app.text("lesson2/scheduleLabel"), localize("str_tomorrow"));
    app.tap(lesson(2));
    ASSERT_EQ(app.currentWindow(), "TwoBtnPopUp");
    app.tapText(localize("str_recomendation_popup_delay"));
    EXPECT_EQ(app.currentWindow(), "MainWin");
    app.tap(lesson(2));
    app.tapText(localize("str_recomendation_popup_now"));
    ASSERT_EQ(app.currentWindow(), "QuestionSiriesWin");
    leaveToMap();
    app.runFor(1);

    EXPECT_EQ(app.text("lesson2/scheduleLabel"), localize("str_today"));
    // The plan now starts from lesson 2, so 3 moves up to tomorrow and the skipped lesson 1 loses
    // its date.
    EXPECT_EQ(app.text("lesson3/scheduleLabel"), localize("str_tomorrow"));
    EXPECT_FALSE(app.sees("lesson1/scheduleLabel"));
    // Lesson 2 was tapped twice, but the first-tap event is sent once.
    ASSERT_EQ(app.events("First_lesson_tap").size(), 1u);
    EXPECT_EQ(app.events("First_lesson_tap")[0]["lesson_number"], 2);
}

TEST_F(MapJourney, AFinishedSeriesRedrawsItsLessonAndWhatFollowsAndAFullRedrawWaitsForTheMap)
{
    startOn("big_map");
    // Progress is written after the map has been drawn, so the buttons are out of date until an
    // event asks for a redraw.
    for (int number = 1; number <= 4; ++number)
        MapProgress::complete(number);
    MapProgress::openExam(5, 1);
    CommandDispatcher::SendEvent(CommandInt(MainWinContaner::MAP_UPDATE_LEVEL_BTN, 4));
    EXPECT_EQ(Image(app.find("lesson4/stateIcon")).sprite(), "icon_check");
    EXPECT_EQ(Image(app.find("exam5/stars").children().front()).color(), WinManager::darkBlueColor);
    EXPECT_TRUE(app.sees("lesson2/levelNumberLabel")) << "the lessons before stay as they were";

    CommandDispatcher::SendEvent(MainWinContaner::MAP_UPDATE_ALL_LESSONS);
    app.runFor(1);
    // The request for a full redraw changes nothing yet; lesson 2 gets its tick when the window is
    // activated again.
    EXPECT_TRUE(app.sees("lesson2/levelNumberLabel"));
    WinManager::instance().ActiveCurrent();
    app.runFor(1);
    EXPECT_EQ(Image(app.find("lesson2/stateIcon")).sprite(), "icon_check");
}

TEST_F(MapJourney, OnAScreenTallerThanTheGridTheMapDoesNotScroll)
{
    // The size has to be set before the start. The grid fits into the height of 900, so exam 51 is
    // within reach without scrolling.
    app.screen = {250, 900};
    startOn("big_map");
    const Node grid = app.find("lessonsHolder");
    const double top = grid.anchoredPosition().y;
    const Vec2 middle = app.find("viewPort").worldPosition();
    app.simulator().wheel(middle, 10);
    app.drag(middle + Vec2{0, -300}, middle + Vec2{0, 200});
    app.runFor(2);
    EXPECT_EQ(grid.anchoredPosition().y, top);
    EXPECT_TRUE(app.canTap(app.find(exam(51))));
}
