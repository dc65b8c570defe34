/*
 * Drives the rating window and the duel leaderboard through the running app, with a fake server
 * behind them. A test describes a board as entries, which are turned into JSON and served under a
 * course's path; the window is then opened from the map, and its rows are read back by their
 * position on screen. Answers have to be set before the tap that requests them, and changing one
 * in mid-test is how a learner's rise or a failing server is played out.
 */
#include "app/base/Session.h"
#include "duels/rating/RatingWin.h"
#include "storage/DBBehaviour.h"
#include "support/AppTest.h"
#include "support/ExercisePlayer.h"
#include "support/FakeHttpServer.h"
#include "ui/WinManager.h"

#include <nlohmann/json.hpp>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// Stands in the seeded settings, the request paths and the boards alike, and cannot clash with the
// other ids, which are 100 plus a place.
constexpr int ownId = 7;

/// Someone on a leaderboard, as the server sends them. The learner is the one with `ownId`.
struct Entry {
    int id;
    int place;
    // Shown out of ten; a full ten turns the result red, so the default stays below it.
    int rightAnswers = 6;
    // Sent as `rating_pvp_type`: 2 gives a row the keyboardModeIcon, and 5 is what the full
    // keyboard is saved as.
    int type = 0;
};

/// Places `first` to `last`, with ids a hundred higher than the places, and the learner at `ownPlace`.
std::vector<Entry> places(int first, int last, int ownPlace = 0)
{
    std::vector<Entry> entries;
    // Places count from 1, so the default `ownPlace` of 0 leaves the learner out. `places(1, 3,
    // 3)` gives the ids 101, 102 and 7.
    for (int place = first; place <= last; ++place)
        entries.push_back({place == ownPlace ? ownId : 100 + place, place});
    return entries;
}

QByteArray leaderboard(const std::vector<Entry>& entries)
{
    // Made an array explicitly, since a null value would dump as `null` and not as `[]` when a
    // course has no entries.
    nlohmann::json users = nlohmann::json::array();
    for (const Entry& entry : entries) {
        // Pairs that begin with a string become one JSON object. The "Player " prefix lets the
        // test of the won battle tell served rows from made-up ones, and the score falls as the
        // place grows: first place has 999.
        users.push_back({{"id", entry.id},
                         {"playerName", entry.id == ownId ? "Лена" : "Player " + std::to_string(entry.id)},
                         {"userAvatar", "avatar_fox"},
                         {"Course", 1},
                         {"raitingOfflinePos", entry.place},
                         {"rating", entry.place},
                         {"score", 1000 - entry.place},
                         {"pvpRightAnswersCount", entry.rightAnswers},
                         {"rating_pvp_type", entry.type}});
    }
    return QByteArray::fromStdString(users.dump());
}

/// The learner, with a server user, a name and an avatar, on a server that answers the leaderboards to order.
class RatingWindowsTest : public AppTest {
protected:
    RatingWindowsTest()
    {
        app.settings << server.settings(3);
        app.seedReturningLearner();
        // Seeded before `startOnMap` starts the app. The id and the name have to match what
        // `leaderboard` sends for the learner.
        app.seed([] {
            sw().setServerUserId(ownId);
            sw().setPlayerName("Лена");
            sw().setPlayerAvatar("avatar_cat");
            sw().setRatingCourseNumber(1);
            // Past every halo, which a won battle would otherwise announce.
            sw().setOreolId(6);
        });
        server.answer("/battles", FakeHttpServer::reply(201, R"({"id": 900})"));
    }

    void serveCourse(int course, const std::vector<Entry>& entries)
    {
        // Serving a course again replaces its answer for later requests; the won battle relies on
        // this to move the learner up.
        server.answer(coursePath(course), FakeHttpServer::reply(200, leaderboard(entries)));
    }

    static QByteArray coursePath(int course)
    {
        return QString("/users/offline-enemies-list/%1/course/%2").arg(ownId).arg(course).toUtf8();
    }

    void startOnMap()
    {
        app.start();
        // A message may stand over the map after the start and has to be closed before the map's
        // buttons are tapped.
        if (app.currentWindow() == "TextPopUp")
            app.tap("okButton");
    }

    /// Opens it from the map, and waits until every row has flown in.
    void openRating(int rows)
    {
        startOnMap();
        app.tap("ratingButton");
        // A failed ASSERT leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(WinManager::instance().findWindowInStack<RatingWin>());
        awaitRows(rows);
    }

    // Waits for the number of rows and then a second more for them to settle. Only the number is
    // compared, so a new list as long as the old one cannot be told from it here.
    void awaitRows(int count)
    {
        app.runUntil([&] { return std::ssize(rows()) == count; });
        app.runFor(1);
    }

    /// From the top of the list down.
    std::vector<Node> rows() const
    {
        std::vector<Node> shown;
        for (const Node& name : app.findAll("RatingWin/playerName"))
            shown.push_back(name.parent());
        // Y points up, so the highest row has the greatest y and comes first.
        std::ranges::sort(shown, std::greater{}, [](const Node& row) { return row.anchoredPosition().y; });
        return shown;
    }

    // Gives an empty node when the row is not there, which callers test for before reading from
    // it.
    Node row(int serverId) const { return app.find(QString("RatingWin/player%1").arg(serverId)); }

    /// The places shown, from the top of the list down.
    std::vector<int> shownPlaces() const
    {
        std::vector<int> shown;
        for (const Node& row : rows())
            shown.push_back(Label(row.find("place")).text().toInt());
        return shown;
    }

    bool tappable(int serverId) const { return Button(row(serverId).find("rowButton")).isInteractable(); }

    FakeHttpServer server;
    // `app` belongs to the base class, so it already exists when the player is bound to it.
    ExercisePlayer player{app};
};

TEST_F(RatingWindowsTest, HeadingsAndRowsStandWhereTheLearnersPlaceSaysAndOnlyThoseAboveCanBeChallenged)
{
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        /// Of the learner's row and of the heading over the rows near it.
        std::optional<double> ownY, nearY;
        /// Of the first and the last row.
        double firstY, lastY;
        bool topHeading;
        const char* topText;
        const char* nearText;
        bool courseOffer;
    };
    // Fourteen rows: places 1 to 3, then 8 to 18 with the learner at 13.
    std::vector<Entry> gapped = places(1, 3);
    std::ranges::copy(places(8, 18, 13), std::back_inserter(gapped));
    // Rows are 110 high and placed by their middle, so the row with index i lies at -(i + 0.5) *
    // 110 less the room for headings: 60 under the top heading, 90 when the learner leads, 150
    // from the learner's neighbours on. Place 13 in the gapped list has index 8, hence -8.5 * 110
    // - 150 = -1085, while the three rows over the gap keep the 60.
    const std::vector<Case> cases{
        {"first", places(1, 6, 1), -145, -27, -145, -5.5 * 110 - 90, false, nullptr, "str_you_are_first", true},
        // The learner's neighbours begin at the top, under their heading.
        {"third", places(1, 8, 3), -2.5 * 110 - 150, -107, -205, -7.5 * 110 - 150, false, nullptr,
         "str_near_you_rating", false},
        // The three on top, then a gap, then the learner's neighbours under their heading.
        {"thirteenth", gapped, -8.5 * 110 - 150, -3 * 110 - 107, -115, -13.5 * 110 - 150, true,
         "str_top_students_of_course", "str_near_you_rating", false},
        {"unlisted", places(1, 5), std::nullopt, std::nullopt, -115, -4.5 * 110 - 60, true, "str_random_enemys_raiting",
         nullptr, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        serveCourse(1, test.entries);
        openRating(int(test.entries.size()));

        std::vector<int> expected;
        std::ranges::transform(test.entries, std::back_inserter(expected), &Entry::place);
        EXPECT_THAT(shownPlaces(), ElementsAreArray(expected));
        EXPECT_NEAR(row(test.entries.front().id).anchoredPosition().y, test.firstY, 0.01);
        EXPECT_NEAR(row(test.entries.back().id).anchoredPosition().y, test.lastY, 0.01);
        EXPECT_EQ(app.sees("RatingWin/topHeading"), test.topHeading);
        // Without a top heading there is no text to compare.
        if (test.topText)
            EXPECT_EQ(app.text("RatingWin/topLabel"), localize(test.topText));
        EXPECT_EQ(app.sees("RatingWin/nearHeading"), test.ownY.has_value());
        EXPECT_EQ(app.sees("RatingWin/courseOffer"), test.courseOffer);
        EXPECT_EQ(app.text("RatingWin/title"), localize("str_offline_raiting").toUpper());
        // The learner's presence adds 110 for headings. The gapped list comes to 14 * 110 + 110 +
        // 250 = 1900, and the one without the learner to 5 * 110 + 250 = 800.
        const double headings = test.ownY ? 110 : 0;
        EXPECT_EQ(ScrollView(app.find("RatingWin/list").item()).contentHeight(),
                  double(test.entries.size()) * 110 + headings + 250);

        const auto ownPlace = std::ranges::find(test.entries, ownId, &Entry::id);
        for (const Entry& entry : test.entries) {
            if (entry.id == ownId)
                continue;
            // A smaller place is a higher one. The check against `end()` comes first because the
            // learner may not be listed, and then nobody can be challenged.
            const bool above = ownPlace != test.entries.end() && entry.place < ownPlace->place;
            EXPECT_EQ(tappable(entry.id), above) << entry.place;
            EXPECT_TRUE(app.sees(QString("player%1/chatButton").arg(entry.id)));
        }
        if (test.ownY) {
            EXPECT_NEAR(row(ownId).anchoredPosition().y, *test.ownY, 0.01);
            EXPECT_NEAR(app.find("RatingWin/nearHeading").anchoredPosition().y, *test.nearY, 0.01);
            EXPECT_EQ(app.text("RatingWin/nearLabel"), localize(test.nearText));
            EXPECT_FALSE(app.sees(QString("player%1/chatButton").arg(ownId)));
        }
        // The next case starts the app again through `openRating`.
        app.quit();
    }
}

TEST_F(RatingWindowsTest, ATapOnSomeoneAboveStartsARatingBattleAgainstTheirRecordAndAPerfectRecordIsRed)
{
    // Place 1 has ten right answers with type 2, and place 2 has nine, one short of red.
    serveCourse(1, {{101, 1, 10, 2}, {102, 2, 9}, {ownId, 3}});
    openRating(3);
    EXPECT_EQ(Label(row(101).find("result")).text(), "10/10");
    EXPECT_EQ(Label(row(101).find("result")).color(), WinManager::redColor);
    EXPECT_EQ(Label(row(102).find("result")).color(), WinManager::darkBlueColor);
    EXPECT_EQ(Image(row(101).find("modeIcon")).sprite(), "keyboardModeIcon");

    // The exercise follows the rival's record: type 2 starts the keyboardMode reported below.
    app.tap(row(101).find("rowButton"));
    EXPECT_TRUE(player.isPlaying());
    EXPECT_THAT(app.sentEvents("raiting_battle_start"),
                ElementsAre("rating_course_number=int:1, mode_id=QString:keyboardMode"));
}

TEST_F(RatingWindowsTest, UntilItsTutorialIsDoneTheRatingWindowStartsIt)
{
    // Step 0 makes the window begin the tutorial, which moves it on to step 1.
    app.seed([] { tw().setStep(TutorialSiries::OffLinePVP, 0); });
    serveCourse(1, places(1, 3, 3));
    openRating(3);
    EXPECT_TRUE(app.sees("Tutorial"));
    EXPECT_EQ(tw().getStep(TutorialSiries::OffLinePVP), 1);
    EXPECT_THAT(app.sentEvents("raiting_first_tap"), ElementsAre(""));
}

TEST_F(RatingWindowsTest, TheLeaderOfACoursePassesTheTestForTheNextAndFindsThemselvesOnItsBoard)
{
    serveCourse(1, places(1, 3, 1));
    // Fourth place here, so that the offer of a further course must be gone after the move.
    serveCourse(2, places(1, 4, 4));
    openRating(3);
    // The offer shows because the learner is first on course 1.
    app.tap("RatingWin/changeCourseButton");
    EXPECT_THAT(app.sentEvents("change_course"), ElementsAre("chapter=QString:2"));
    player.finishSeries();
    app.waitFor("TextPopUp");
    app.tap("TextPopUp/okButton");
    // Four rows against the three before, so the wait cannot end on the old board.
    awaitRows(4);

    EXPECT_EQ(sw().getRatingCourseNumber(), 2);
    EXPECT_EQ(app.currentWindow(), "RatingWin");
    // The same title as on the first course: course 2 now counts as the learner's own and not as a
    // visit to its best students.
    EXPECT_EQ(app.text("RatingWin/title"), localize("str_offline_raiting").toUpper());
    EXPECT_EQ(Image(app.find("RatingWin/course2")).color(), WinManager::blueColor);
    EXPECT_TRUE(row(ownId));
    EXPECT_FALSE(app.sees("RatingWin/courseOffer"));
}

TEST_F(RatingWindowsTest, AnotherCourseShowsItsBestStudentsAnEmptyOneSaysSoAndAFailedOneKeepsTheRows)
{
    serveCourse(1, places(1, 4, 2));
    serveCourse(2, places(1, 3));
    // An empty list is a successful answer, unlike the failure of course 4 below.
    serveCourse(3, {});
    server.answer(coursePath(4), FakeHttpServer::reply(500));
    openRating(4);

    app.tap("RatingWin/course2");
    awaitRows(3);
    EXPECT_EQ(app.text("RatingWin/title"), localize("str_best_students").toUpper());
    EXPECT_EQ(app.text("RatingWin/topLabel"), localize("str_top_students_of_course"));
    EXPECT_FALSE(app.sees("RatingWin/nearHeading"));
    // 101 is above the learner on course 1, but on a course without the learner nobody can be
    // challenged.
    EXPECT_FALSE(tappable(101));
    EXPECT_EQ(Image(app.find("RatingWin/course2")).color(), WinManager::blueColor);
    EXPECT_EQ(Image(app.find("RatingWin/course1")).color(), Color::white());

    app.tap("RatingWin/course3");
    awaitRows(0);
    EXPECT_EQ(app.text("RatingWin/topLabel"), localize("str_raiting_there_is_nobody_hear", 3));
    EXPECT_TRUE(app.sees("RatingWin/topHeading"));

    // Back to a filled list first, so that there are rows for the failure of course 4 to leave in
    // place.
    app.tap("RatingWin/course1");
    awaitRows(4);
    app.tap("RatingWin/course4");
    app.waitFor("TextPopUp");
    app.tap("TextPopUp/okButton");
    EXPECT_THAT(shownPlaces(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(app.currentWindow(), "RatingWin");
}

TEST_F(RatingWindowsTest, AfterAWonBattleMadeUpRowsStreamPastForAtLeastSixTenthsOfASecondThenTheNewPlacesFlyIn)
{
    serveCourse(1, places(1, 12, 12));
    openRating(12);
    // 111 holds place 11, right above the learner.
    app.tap(row(111).find("rowButton"));
    // The server will have the learner one place up.
    std::vector<Entry> after = places(1, 12, 11);
    // `places` gave id 112 to place 12; the beaten rival takes it instead, having changed places
    // with the learner.
    after.back().id = 111;
    serveCourse(1, after);
    player.finishSeries();
    app.waitFor("PvpResult");

    std::optional<double> listAsked, listShown;
    QStringList madeUp;
    // Looks at each frame, because the made-up rows are gone once the new list is in.
    app.beforeEachFrame = [&] {
        // This log line, still with the old place, marks the start of the measured time.
        if (!listAsked && app.log.contains("RatingWin::UpdatePositions playerPos = 12"))
            listAsked = Session::instance().gameTime;
        for (const Node& name : app.findAll("RatingWin/playerName")) {
            if (!Label(name).text().startsWith("Player ") && Label(name).text() != "Лена")
                madeUp << Label(name).text();
        }
        // Place 11 comes only with the new list. The row is checked first because it may be
        // missing while made-up rows stream past.
        if (!listShown && row(ownId) && Label(row(ownId).find("place")).text() == "11")
            listShown = Session::instance().gameTime;
    };
    app.tap("PvpResult/okButton");
    app.runUntil([&] { return listShown.has_value(); });
    // The callback refers to locals of this test, while `app` outlives them.
    app.beforeEachFrame = {};
    ASSERT_TRUE(listAsked);
    EXPECT_GE(*listShown - *listAsked, 0.6);
    EXPECT_LT(*listShown - *listAsked, 0.8);
    EXPECT_THAT(madeUp, testing::Not(IsEmpty()));
    awaitRows(12);
    std::vector<int> twelve;
    std::ranges::transform(after, std::back_inserter(twelve), &Entry::place);
    EXPECT_THAT(shownPlaces(), ElementsAreArray(twelve));
    EXPECT_EQ(row(ownId).offsetMin().x, 24);

    // When the list cannot come after the next win, the window gives way to the message.
    app.tap(row(110).find("rowButton"));
    // Set before the series ends, so that the request after the win meets the failure.
    server.answer(coursePath(1), FakeHttpServer::reply(500));
    player.finishSeries();
    app.waitFor("PvpResult");
    app.tap("PvpResult/okButton");
    app.waitFor("TextPopUp");
    app.tap("TextPopUp/okButton");
    // A failed switch of course keeps the window, but a failed list after a battle closes it.
    EXPECT_FALSE(WinManager::instance().findWindowInStack<RatingWin>());
}

TEST_F(RatingWindowsTest, TheLearnersOwnRowChoosesTheRecordsExerciseAndThenShowsTheNewRecord)
{
    serveCourse(1, places(1, 4, 4));
    openRating(4);
    app.tap(row(ownId).find("rowButton"));
    ASSERT_EQ(app.currentWindow(), "ChangeRaitingType");
    app.tap("ChangeRaitingType/keyboardButton");
    EXPECT_EQ(sw().getRaitingPvpType(), GameType::GameTypeFullKeyboard);
    // Three questions are answered wrongly, which leaves the 7/10 expected below.
    player.finishSeries({1, 2, 3});
    app.runFor(1);

    EXPECT_EQ(app.currentWindow(), "RatingWin");
    EXPECT_EQ(Label(row(ownId).find("result")).text(), "7/10");
    EXPECT_EQ(Image(row(ownId).find("modeIcon")).sprite(), "fullKeyboardModeIcon");
    EXPECT_EQ(row(ownId).anchoredPosition().x, 0);
    const auto records = server.requests(QString("/users/%1").arg(ownId).toUtf8());
    // One matching request is enough, since others may have gone to the same path.
    EXPECT_TRUE(std::ranges::any_of(records, [](const FakeHttpServer::Request& request) {
        return request.body.contains(R"("pvp_right_answers_count":7)") &&
               request.body.contains(R"("rating_pvp_type":5)");
    }));
}

TEST_F(RatingWindowsTest, TheDuelLeaderboardReadsFromFirstPlaceDownAndAFailedOneIsJustEmpty)
{
    // Served out of order, so the order on screen has to come from the window.
    server.answer("/users/online-enemies-list/",
                  FakeHttpServer::reply(200, leaderboard({{103, 3}, {ownId, 1}, {102, 2}})));
    app.startInDuelHub();
    app.tap("raitingButton");
    app.runFor(1);
    std::vector<Node> rows = app.findAll("PvpRaiting/RaitingElem");
    std::ranges::sort(rows, std::greater{}, [](const Node& row) { return row.anchoredPosition().y; });
    std::vector<int> shown;
    for (const Node& row : rows)
        shown.push_back(Label(row.find("place")).text().toInt());
    EXPECT_THAT(shown, ElementsAre(1, 2, 3));
    // This board shows the score, 1000 - 1 for first place, and not the right answers.
    EXPECT_EQ(Label(rows[0].find("result")).text(), "999");
    EXPECT_EQ(Label(rows[0].find("resultCaption")).text(), localize("str_challenges_score"));
    EXPECT_EQ(app.text("PvpRaiting/title"), localize("str_step_raiting").toUpper());
    EXPECT_TRUE(app.log.contains("user 3"));

    app.tap("PvpRaiting/backButton");
    server.answer("/users/online-enemies-list/", FakeHttpServer::reply(500));
    app.tap("raitingButton");
    app.runFor(15);
    // No message covers the window, unlike a failed course in the rating window.
    EXPECT_EQ(app.currentWindow(), "PvpRaiting");
    EXPECT_THAT(app.findAll("PvpRaiting/RaitingElem"), IsEmpty());
    EXPECT_FALSE(app.sees("Loader"));
}

} // namespace
