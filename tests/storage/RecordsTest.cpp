/*
 * Checks the storage records through their values alone. Each test builds a record in place or
 * parses it from JSON, then compares it with literals. The dictionary tests go both ways, so what
 * toDict writes must be what fromDict reads, and wrong kinds of value must throw. The UserInfo
 * tests run on a scene fixture, and one of them replaces the number decoding hooks.
 */
#include "storage/DayStatistics.h"
#include "storage/StorageHooks.h"
#include "storage/records/DialogInfo.h"
#include "storage/records/GameStepInfo.h"
#include "storage/records/Level.h"
#include "storage/records/UserInfo.h"
#include "support/SceneTest.h"

#include <nlohmann/json.hpp>

using testing::ElementsAre;
using Dictionary = nlohmann::ordered_json;

TEST(Question, ShowsHighlightsOrHidesTheMarkedWord)
{
    Question word{.sentence_en = "{run} fast", .sentence_ru = "} odd {", .sentence_de = "{lauf}"};
    EXPECT_EQ(word.sentenceLang("en"), "run fast");
    // The second argument hides the marked word and the third highlights it. Hiding always shows
    // the same five dots in this sentence, whatever the three letters of "run" would suggest.
    EXPECT_EQ(word.sentenceLang("en", false, true), "<color=#FF4000FF>run</color> fast");
    EXPECT_EQ(word.sentenceLang("en", true, false), "<color=#FF4000FF>{.....}</color> fast");
    // A closing brace before the opening one marks nothing, so the sentence comes back whole even
    // when hiding is asked for.
    EXPECT_EQ(word.sentenceLang("ru", true, false), "} odd {");
    EXPECT_EQ(word.sentenceLang("de"), "");

    word.setText("fr", "courir");
    word.setText("xx", "nothing");
    EXPECT_EQ(word.questionLang("fr"), "courir");
    EXPECT_EQ(word.questionLang("xx"), "");
}

TEST(Question, DropsLeadingParticles)
{
    // Particles go only as whole words at the start: "potato" keeps its "to", and so does the
    // middle of "go to bed". Outer spaces are trimmed as well.
    for (const auto& [stored, bare] : std::vector<std::pair<QString, QString>>{{" to go ", "go"},
                                                                               {"a dog", "dog"},
                                                                               {"at a time", "time"},
                                                                               {"potato", "potato"},
                                                                               {"go to bed", "go to bed"}})
        EXPECT_EQ(Question{.question_en = stored}.questionLangWhisoutPrefix("en"), bare);
    // In Spanish only the space goes, because "a" belongs to the phrase there.
    EXPECT_EQ(Question{.question_es = " a veces"}.questionLangWhisoutPrefix("es"), "a veces");
}

TEST(DialogInfo, CutsOutTheKeyWordOnlyWhenItIsWellMarked)
{
    const DialogInfo line{.di_en = "A { black tea }, please.", .di_ru = "Чай,  пожалуйста"};
    EXPECT_EQ(line.getEnWordFromText(), "black tea");
    EXPECT_EQ(line.getEnTextWithSpace(), "A ______, please.");
    // Two spaces in a row give an empty word between them, so positions in the list follow the
    // spaces of the text.
    EXPECT_THAT(line.getWordsOfText("ru"), ElementsAre("Чай,", "", "пожалуйста"));
    EXPECT_EQ(line.getText("pt"), "");

    // Without an opening brace followed by a closing one there is no key word, but stray braces
    // still vanish from the text.
    for (const char* text : {"no mark", "no {mark", "no} {mark"}) {
        EXPECT_EQ(DialogInfo{.di_en = text}.getEnWordFromText(), "");
        EXPECT_EQ(DialogInfo{.di_en = text}.getEnTextWithSpace(), "no mark");
    }
}

TEST(Level, NumbersCoursesAndExams)
{
    // Columns are lesson, course and the next exam. Courses have 50 lessons; exams come every
    // fourth number, 5, 9 up to 49, and the last is 51, so lessons 49 and 50 share it.
    for (const auto [lesson, course, exam] : std::vector<std::array<int, 3>>{
             {1, 1, 5}, {4, 1, 5}, {45, 1, 49}, {48, 1, 49}, {49, 1, 51}, {50, 1, 51}, {51, 2, 55}, {100, 2, 101}}) {
        EXPECT_EQ(Level{lesson}.course(), course) << lesson;
        EXPECT_EQ(Level{lesson}.exumNumber(), exam) << lesson;
    }
    EXPECT_THAT(Level::examsOfCourse(2), ElementsAre(55, 59, 63, 67, 71, 75, 79, 83, 87, 91, 95, 99, 101));
}

TEST(QuestionAnswer, TravelsAsADictionary)
{
    const QuestionAnswer late("cat", "cat", true, 1200, 2, true);
    // The answer equals the question id, yet it is not right: a match is not enough with the time
    // run out, a hint used and two errors.
    EXPECT_FALSE(late.isRight());
    EXPECT_EQ(late.toDict().dump(),
              R"({"answer":"cat","questionId":"cat","isTimeOut":true,"useHint":true,"spentTime":1200,"errorCount":2})");
    EXPECT_EQ(QuestionAnswer::fromDict(late.toDict()), late);
    // A null answer reads as empty, 7.0 passes as the whole number 7, and absent keys take their
    // defaults.
    EXPECT_EQ(QuestionAnswer::fromDict(Dictionary::parse(R"({"answer":null,"questionId":"cat","spentTime":7.0})")),
              QuestionAnswer("cat", "", false, 7, 0));

    // Each text has one fault: no question id, a number as the answer, a number as a flag, a time
    // too big for 32 bits, or an array instead of an object.
    for (const char* text :
         {R"({"answer":"a"})", R"({"answer":1,"questionId":"a"})", R"({"answer":"","questionId":"a","useHint":1})",
          R"({"answer":"","questionId":"a","spentTime":1e12})", "[]"})
        EXPECT_ANY_THROW(QuestionAnswer::fromDict(Dictionary::parse(text))) << text;
}

TEST(GameStepInfo, CountsEachRightWordOnce)
{
    const GameStepInfo step = GameStepInfo::fromDictionary(Dictionary::parse(R"({"answers":[
        {"answer":"a","questionId":"a"}, {"answer":"","questionId":"b"}, {"answer":"a","questionId":"a"}]})"));
    EXPECT_THAT(step.getRightAnswers(), ElementsAre("a"));
}

class UserInfoTest : public SceneTest {
protected:
    static UserInfo read(const char* json) { return UserInfo::fromDict(Dictionary::parse(json)); }
};

TEST_F(UserInfoTest, LaterKeysWin)
{
    // Decoding becomes the length of the text, so "abcd" must give an examCount of 4. The halo_id
    // "2" still gives 2, not 1, so it does not pass through this hook.
    StorageHooks::decodeScrambledNumber.fill([](const QString& text) { return text.size(); });
    // The order in the JSON does not decide between keys for one field: serverId stands before id
    // and still wins with 7. A null OreolId leaves the 2 from halo_id in place.
    EXPECT_EQ(
        read(R"({"serverId":7,"id":5,"player_name":"Ana","Course":3,"raiting":10,"raiting3":25,"score":1,"rating":12,
                       "RankId":"str_rank_3","halo_id":"2","OreolId":null,"user_avatar":null,"examCount":"abcd",
                       "pvp_right_answers_count":9,"last_up_time":"2023-7-4 09:05:00"})"),
        (UserInfo{.serverId = 7,
                  .playerName = "Ana",
                  .course = 3,
                  .examCount = 4,
                  .OreolId = 2,
                  .RankId = "rank_3",
                  .raitingOnlinePvp = 25,
                  .raitingOnlinePvpPos = 12,
                  .raitingOfflinePos = 12,
                  .lastUpTime = {2023, 7, 4, 9, 5},
                  .pvpRightAnswersCount = 9}));
    EXPECT_EQ(read(R"({"Course":1,"raiting":10})").raitingOnlinePvp, 10);
}

TEST_F(UserInfoTest, ReadsBackWhatItWrites)
{
    // The numbers all differ, so a field that is dropped or read into another's place breaks the
    // equality.
    const UserInfo user{
        1, "fox", "Иван", 2, 3, 4, 5, "rank_6", GameType::GameTypeSound, 7, 8, 9, {2024, 2, 29, 1, 2, 3}, 10};
    EXPECT_EQ(UserInfo::fromDict(user.toDict()), user);
}

TEST_F(UserInfoTest, RefusesValuesOfTheWrongKind)
{
    // All of these are valid JSON, so the exception comes from fromDict and not from the parser.
    for (const char* json : {R"({"id":"five"})", R"({"playerName":3})", R"({"halo_id":1.5})", R"({"lastUpTime":-1})",
                             R"({"last_up_time":"4.7.2023"})", R"({"pvp_right_answers_count":null})", "3"})
        EXPECT_ANY_THROW(read(json)) << json;
}

TEST(DayStatistics, GivesOneValueForEveryDayUpToToday)
{
    using namespace DayStatistics;
    // Rows hold day, seconds and words; then come today and the present total. A day without a row
    // takes the count of the next row, and days after the last row take the total: rows for days 6
    // and 9 give 2, 5, 5, 5, 7.
    EXPECT_THAT(learnedWords({}, 10, 7), ElementsAre(7));
    EXPECT_THAT(learnedWords({{8, 0, 5}}, 10, 7), ElementsAre(5, 7, 7));
    EXPECT_THAT(learnedWords({{6, 0, 2}, {9, 0, 5}}, 10, 7), ElementsAre(2, 5, 5, 5, 7));

    // Here a day without a row counts as 0, and the running session is added to today: 100 + 20 =
    // 120.
    EXPECT_THAT(secondsSpent({}, 10, 20), ElementsAre(20));
    EXPECT_THAT(secondsSpent({{10, 100}}, 10, 20), ElementsAre(120));
    EXPECT_THAT(secondsSpent({{7, 50}, {9, 60}}, 10, 20), ElementsAre(50, 0, 60, 20));
    EXPECT_THAT(secondsSpent({{12, 50}}, 10, 20), ElementsAre(50));
}
