/*
 * Records and queries the learner's progress per word, one QuestionHistorys row for a word in a
 * lesson. An answer goes through setQuestionAnswer, which stamps the first answer time and lets
 * scoreAnswer change points, errors and hints in the same transaction, then announces a newly
 * learned word. A finished lesson goes through setLevelSession, which stores step flags that
 * getLevelSession later turns back into a session. The list queries are assembled from shared SQL
 * fragments, so a change to a fragment reaches every query built on it.
 */
#include "storage/workers/DBWordsWorker.h"

#include "app/base/AppConfig.h"
#include "app/base/CommandDispatcher.h"
#include "app/base/Utils.h"
#include "engine/core/Log.h"
#include "storage/DBBehaviour.h"
#include "storage/StorageHooks.h"
#include "storage/orm/Connection.h"
#include "storage/records/DBIntValue.h"
#include "storage/records/ExerciseFamily.h"

#include <algorithm>

namespace {

constexpr int WordsPerLesson = Quorvin::AppConfig::WordsInLessonCount;

/// The sum of one column over the five families, in parentheses.
std::string sumOf(std::string (ExerciseFamily::*column)() const)
{
    // The result has the form (a + b + c + d + e). The parentheses let callers append a comparison
    // or DESC, or put SUM in front.
    std::string sum;
    for (const ExerciseFamily& family : ExerciseFamily::all())
        sum += (sum.empty() ? "(" : " + ") + (family.*column)();
    return sum + ')';
}

const std::string Rows = "SELECT * FROM QuestionHistorys ";
const std::string Ids = "SELECT QuestionId FROM QuestionHistorys ";
const std::string Count = "SELECT COUNT(*) FROM QuestionHistorys ";
// Takes a single parameter, a JSON array of ids, so the statement does not depend on how many ids
// there are.
const std::string AmongIds = "QuestionId IN (SELECT value FROM json_each(?))";
const std::string Errors = sumOf(&ExerciseFamily::errorsColumn);
const std::string Hints = sumOf(&ExerciseFamily::hintsColumn);
// Errors decide first, then hints, then the fewest points; rowid settles ties, so equal words keep
// a stable order.
const std::string HardestFirst =
    Errors + " DESC, " + Hints + " DESC, " + sumOf(&ExerciseFamily::pointsColumn) + ", rowid";

/// The flag that says a word was answered right in the lesson step of that slot.
std::string stepColumn(int slot)
{
    // Families follow the learning card, hence the shift by one: slot 3 is the family at index 2.
    // Slot 0 must be the card, or the index would be -1.
    return slot == SessionInfo::LearningCardSlot ? "learnViewed" : ExerciseFamily::all()[slot - 1].answeredColumn();
}

std::string listOrder(int sorted)
{
    // Callers pass these as plain numbers starting at 1; 0 and unknown numbers fall through to
    // rowid order.
    enum { FewestErrors = 1, MostErrors, FirstLesson, LastLesson };
    switch (sorted) {
    case FewestErrors: return Errors + ", rowid";
    case MostErrors: return Errors + " DESC, rowid";
    case FirstLesson: return "QuestionLesson, rowid";
    case LastLesson: return "QuestionLesson DESC, rowid";
    default: return "rowid";
    }
}

void moveOnToCourse(int course)
{
    // Replaying the last lesson of a course must not move the learner again: once the next course
    // is open, the current course number is left as it is.
    if (course > Quorvin::AppConfig::CourseCount() || courseWorker().isCourseOpened(course))
        return;
    courseWorker().setCourseOpened(course, OpenReason::prevComplited, true);
    sw().setCourseNumber(course);
}

} // namespace

void DBWordsWorker::setQuestionAnswer(const QString& questionId, bool isRight, GameType gameType, int hintCount,
                                      bool isLesson, int errorCount)
{
    // In a lesson a right answer without hints or errors earns full exercise points at once;
    // elsewhere it earns one. Hints and errors are then taken off: outside a lesson, a right
    // answer with one hint gives 1 - 1 = 0, and a wrong one with one error gives -1 - 1 = -2.
    const int reward = isLesson ? MaxExercisePoints : 1;
    const int delta = (isRight ? reward : -1) - hintCount - errorCount;
    try {
        // Kept outside the transaction so that the event goes out after it, when listeners can
        // read the stored result. If the transaction throws, no event is sent.
        bool becameLearned = false;
        conn.transaction([&] {
            // Written first, so the row that scoreAnswer loads and writes back as a whole already
            // holds the time.
            setQuestoinFirstLessonAnswerTime(questionId, Utils::localTime());
            becameLearned = scoreAnswer(questionId, gameType, delta, hintCount, errorCount);
        });
        if (becameLearned)
            CommandDispatcher::SendEvent(WORD_LEARNED);
    } catch (const std::exception& error) {
        // Any failure other than lack of room ends here: the caller gets a normal return although
        // the answer may not be stored.
        Log::error("setQuestionAnswer exeption Message = {0} StackTrace = {1}", error, Q_FUNC_INFO);
        // The series must know that the answer was not kept.
        if (orm::meansNoRoom(error))
            throw;
    }
}

void DBWordsWorker::setQuestoinFirstLessonAnswerTime(const QString& questionId, DateTime time)
{
    try {
        // The first time stays: once it is above 0, later answers leave it alone.
        // setQuestionAnswer comes here for answers outside lessons too.
        if (!isQuestoinAnsweredInLesson(questionId))
            conn.execute("UPDATE QuestionHistorys SET firstLessonAnswerTime=? WHERE QuestionId=?",
                         Utils::ConvertToUnixTimestamp(time), questionId);
    } catch (const std::exception& error) {
        // The time only feeds reminders; the answer itself must still be recorded, unless nothing can be.
        if (orm::meansNoRoom(error))
            throw;
    }
}

bool DBWordsWorker::isQuestoinAnsweredInLesson(const QString& questionId) const
{
    return conn.scalar<bool>("SELECT firstLessonAnswerTime>0 FROM QuestionHistorys WHERE QuestionId=?", questionId);
}

void DBWordsWorker::setLevelSession(const SessionInfo& session)
{
    conn.transaction([&] {
        // Flags are set to 1 and not cleared, so a weaker replay of the lesson does not take away
        // steps answered right before.
        for (int slot = 0; slot < SessionInfo::StepCount; ++slot)
            conn.execute("UPDATE QuestionHistorys SET " + stepColumn(slot) + "=1 WHERE " + AmongIds,
                         session.getGameInfo(slot).getRightAnswers());

        // Asked after the flags are written, because the session is handed this worker and can
        // query the rows just updated.
        const bool completed = session.isComplited(*this);
        if (completed)
            lw().setLessonComplited(session.lessonNumber);
        if (session.isPartialComplited())
            lw().setLessonPartialComplited(session.lessonNumber);
        lw().setLessonStars(session.lessonNumber, session.starsCount());

        // Leaves the lambda early but normally, so the flags and stars above are kept. Without a
        // level there is no last played lesson to note and no course to move on from.
        if (!session.level)
            return;
        sw().setLastPlayedLesson(session.lessonNumber);
        if (completed && session.level->lastLevelInCourse())
            moveOnToCourse(session.level->course() + 1);
    });
}

SessionInfo DBWordsWorker::getLevelSession(int lesson) const
{
    SessionInfo session(lesson);
    // Mirrors the flag loop of setLevelSession. The flags hold right answers alone, so wrong ones
    // are not restored.
    for (int slot = 0; slot < SessionInfo::StepCount; ++slot)
        session.getGameInfo(slot).addRightAnswers(
            conn.query<QString>(Ids + "WHERE QuestionLesson=? AND " + stepColumn(slot) + "=1", lesson));
    return session;
}

void DBWordsWorker::setLessonRepeated(int lesson)
{
    conn.execute("UPDATE QuestionHistorys SET repeated=1 WHERE QuestionLesson=?", lesson);
}

void DBWordsWorker::setWordsRepeated(const std::vector<QuestionAnswer>& answers)
{
    conn.execute("UPDATE QuestionHistorys SET repeated=1 WHERE " + AmongIds, QuestionAnswer::rightIds(answers));
}

void DBWordsWorker::setWordLearned(const QString& questionId)
{
    conn.execute("UPDATE QuestionHistorys SET learned=1 WHERE QuestionId=?", questionId);
}

void DBWordsWorker::setWordSkiped(const QString& questionId, bool skiped)
{
    conn.execute("UPDATE QuestionHistorys SET wordSkiped=? WHERE QuestionId=?", skiped, questionId);
}

void DBWordsWorker::setWordLiked(const QString& questionId, bool liked)
{
    conn.execute("UPDATE QuestionHistorys SET liked=? WHERE QuestionId=?", liked, questionId);
}

void DBWordsWorker::updateQuestionId(const QString& oldId, const QString& newId)
{
    // Renames the history row alone; the word's content row keeps its id.
    conn.execute("UPDATE QuestionHistorys SET QuestionId=? WHERE QuestionId=?", newId, oldId);
}

std::optional<QuestionHistory> DBWordsWorker::findWord(const QString& questionId) const
{
    return conn.first<QuestionHistory>("SELECT * FROM QuestionHistorys WHERE QuestionId=?", questionId);
}

std::optional<QuestionHistory> DBWordsWorker::getWordForIds(const QString& questionId) const
{
    // A missing row is reported here. Callers for whom a missing word is normal use findWord or
    // historyOrZeros, which stay silent.
    std::optional<QuestionHistory> history = findWord(questionId);
    if (!history)
        StorageHooks::reportToServer("SpecialEvent DBWordsWorker::getWordForIds null QuestionHistory id = " +
                                     questionId);
    return history;
}

bool DBWordsWorker::isWordSkiped(const QString& questionId) const
{
    return historyOrZeros(questionId).wordSkiped;
}

bool DBWordsWorker::isWordLiked(const QString& questionId) const
{
    return historyOrZeros(questionId).liked;
}

int DBWordsWorker::getSummErrorsFor(const QString& questionId) const
{
    return historyOrZeros(questionId).errors();
}

int DBWordsWorker::getSummPointsCount(const QString& questionId) const
{
    return historyOrZeros(questionId).points();
}

int DBWordsWorker::getErrorCountFor(const QString& questionId, GameType gameType) const
{
    return historyOrZeros(questionId).errorsFor(gameType);
}

int DBWordsWorker::getPointsCountFor(const QString& questionId, GameType gameType) const
{
    return gameType == GameType::GameTypeLearn ? MaxExercisePoints : historyOrZeros(questionId).pointsFor(gameType);
}

int DBWordsWorker::getLessonWordsCount(int lesson) const
{
    return conn.scalar<int>(Count + "WHERE QuestionLesson=?", lesson);
}

std::vector<QuestionHistory> DBWordsWorker::getWordsForLesson(int lesson) const
{
    // The limit caps a lesson that has extra rows, so the result can be shorter than
    // getLessonWordsCount says.
    return conn.query<QuestionHistory>(Rows + "WHERE QuestionLesson=? ORDER BY rowid LIMIT ?", lesson, WordsPerLesson);
}

std::vector<QuestionHistory> DBWordsWorker::getNotRepitedWordsForLesson(int lesson) const
{
    return conn.query<QuestionHistory>(Rows + "WHERE QuestionLesson=? AND repeated=0 ORDER BY rowid LIMIT ?", lesson,
                                       WordsPerLesson);
}

std::vector<QuestionHistory> DBWordsWorker::getWordsForLessonSorted(int lesson) const
{
    // Skipped words sort last, so the limit cuts them before any word still in play.
    return conn.query<QuestionHistory>(
        Rows + "WHERE QuestionLesson=? ORDER BY wordSkiped, " + HardestFirst + " LIMIT ?", lesson, WordsPerLesson);
}

int DBWordsWorker::getHintsCount(int lesson) const
{
    // The parentheses around the hints sum complete the call to SUM.
    return conn.scalar<int>("SELECT SUM" + Hints + " FROM QuestionHistorys WHERE QuestionLesson=?", lesson);
}

int DBWordsWorker::notSkipedCount(int lesson) const
{
    return conn.scalar<int>(Count + "WHERE QuestionLesson=? AND wordSkiped=0", lesson);
}

int DBWordsWorker::skipedCount(int lesson) const
{
    return conn.scalar<int>(Count + "WHERE QuestionLesson=? AND wordSkiped=1", lesson);
}

std::vector<QString> DBWordsWorker::getNotSkipedWords(int lesson) const
{
    return conn.query<QString>(Ids + "WHERE QuestionLesson=? AND wordSkiped=0", lesson);
}

std::vector<QString> DBWordsWorker::getSkipedWords(int lesson) const
{
    return conn.query<QString>(Ids + "WHERE QuestionLesson=? AND wordSkiped=1", lesson);
}

int DBWordsWorker::getCountLearnedQuestionsForLesson(int lesson) const
{
    return conn.scalar<int>(Count + "WHERE QuestionLesson=? AND learned=1", lesson);
}

std::vector<QString> DBWordsWorker::getCompletedQuestionsIds(int lesson, GameType gameType) const
{
    const ExerciseFamily* family = ExerciseFamily::of(gameType);
    // A game type without a family has no points column to test, so all words of the lesson count
    // as completed.
    if (!family)
        return conn.query<QString>(Ids + "WHERE QuestionLesson=?", lesson);
    // Equality is enough because scoreAnswer clamps points to this maximum.
    return conn.query<QString>(Ids + "WHERE QuestionLesson=? AND " + family->pointsColumn() + "=?", lesson,
                               MaxExercisePoints);
}

int DBWordsWorker::getCompletedQuestionsCount(int lesson, GameType gameType) const
{
    return static_cast<int>(getCompletedQuestionsIds(lesson, gameType).size());
}

std::vector<QuestionHistory> DBWordsWorker::getWorstRandQuestionsForLevels(int level1, int level2, int level3,
                                                                           int level4, int count) const
{
    // The choice is not random: the same rows give the same words in the same order.
    return conn.query<QuestionHistory>(Rows + "WHERE QuestionLesson IN (?, ?, ?, ?) AND wordSkiped=0 ORDER BY " +
                                           HardestFirst + " LIMIT ?",
                                       level1, level2, level3, level4, count);
}

std::vector<QuestionHistory> DBWordsWorker::getWordsForIds(const std::vector<QString>& ids) const
{
    // The order of the given ids is lost, a repeated id yields one row, and an id without history
    // yields none.
    return conn.query<QuestionHistory>(Rows + "WHERE " + AmongIds + " ORDER BY wordSkiped, " + HardestFirst, ids);
}

std::vector<QuestionHistory> DBWordsWorker::getHardestWords(int maxCount) const
{
    return conn.query<QuestionHistory>(Rows + "WHERE QuestionAnswers>0 AND (" + Errors + ">0 OR " + Hints +
                                           ">0) ORDER BY " + HardestFirst + " LIMIT ?",
                                       maxCount);
}

std::vector<QuestionHistory> DBWordsWorker::getWorstRandQuestionsForCourse(int course, int count) const
{
    // Ranks by mistakes per answer, a hint weighing half an error. Three errors and two hints in
    // four answers give (3 + 1 + 1) / 5 = 1; ten clean answers give 1 / 11, about 0.09. The added
    // ones avoid division by zero and give an unanswered word 1, ahead of well-known words.
    // Dividing by 2.0 keeps the fraction, which integer division would drop.
    const std::string rank = '(' + Errors + " + " + Hints + " / 2.0 + 1) / (QuestionAnswers + 1)";
    return conn.query<QuestionHistory>(Rows + "WHERE QuestionCourse=? ORDER BY " + rank + " DESC, rowid LIMIT ?",
                                       course, count);
}

std::vector<QuestionHistory> DBWordsWorker::getAnsweredQuestionsForCourse(int course) const
{
    return conn.query<QuestionHistory>(Rows + "WHERE QuestionCourse=? AND QuestionAnswers>0 ORDER BY " + HardestFirst,
                                       course);
}

std::vector<QuestionHistory> DBWordsWorker::getSortLearnedQuestionsForCourse(int course) const
{
    return conn.query<QuestionHistory>(Rows + "WHERE QuestionCourse=? AND learned=1 ORDER BY " + HardestFirst, course);
}

int DBWordsWorker::getCountLearnedQuestionsForCourse(int course) const
{
    return conn.scalar<int>(Count + "WHERE QuestionCourse=? AND learned=1", course);
}

int DBWordsWorker::getCountCourseWords() const
{
    // Personal lists and parked words are numbered from here upwards, so the comparison leaves
    // them out.
    return conn.scalar<int>(Count + "WHERE QuestionLesson<?", DBSpecLessonWorker::SpecLessonFirstNumber);
}

int DBWordsWorker::getCountCourseWords(const std::map<int, int>& wordsOfLesson) const
{
    std::map<int, int> rowsOfLesson;
    for (const int lesson : conn.query<int>("SELECT QuestionLesson FROM QuestionHistorys WHERE QuestionLesson<?",
                                            DBSpecLessonWorker::SpecLessonFirstNumber))
        ++rowsOfLesson[lesson];
    int count = 0;
    for (const auto& [lesson, rows] : rowsOfLesson) {
        // A lesson counts at most the words the map gives it: 12 rows against 10 words add 10, and
        // 7 rows add 7. A lesson missing from the map adds nothing.
        if (const auto words = wordsOfLesson.find(lesson); words != wordsOfLesson.end())
            count += std::min(rows, words->second);
    }
    return count;
}

int DBWordsWorker::getCountSkipedWords() const
{
    return conn.scalar<int>(Count + "WHERE wordSkiped=1");
}

int DBWordsWorker::getCountLearnedWords() const
{
    // Covers the whole table, so copies in the personal lists count beside the course words.
    return conn.scalar<int>(Count + "WHERE learned=1");
}

int DBWordsWorker::getCountLearnedOrSkipedWords() const
{
    // A word both learned and skipped counts once, so this can be less than the two separate
    // counts added up.
    return conn.scalar<int>(Count + "WHERE learned=1 OR wordSkiped=1");
}

int DBWordsWorker::getCountLearnedWordsIn(const std::vector<QString>& ids) const
{
    return conn.scalar<int>(Count + "WHERE learned=1 AND " + AmongIds, ids);
}

int DBWordsWorker::likedCount() const
{
    return conn.scalar<int>(Count + "WHERE liked=1");
}

std::vector<QString> DBWordsWorker::getLearnedWords(int sorted) const
{
    return conn.query<QString>(Ids + "WHERE learned=1 ORDER BY " + listOrder(sorted));
}

std::vector<QString> DBWordsWorker::getLikedWords(int sorted) const
{
    return conn.query<QString>(Ids + "WHERE liked=1 ORDER BY " + listOrder(sorted));
}

std::vector<QString> DBWordsWorker::getAllWordIds() const
{
    return conn.query<QString>(Ids + "ORDER BY rowid");
}

std::vector<QuestionHistory> DBWordsWorker::getLatestAnsweredQuestionsInLesson(int count) const
{
    constexpr int RecentDays = 3;
    try {
        return conn.query<QuestionHistory>(
            Rows + "WHERE firstLessonAnswerTime>? ORDER BY firstLessonAnswerTime DESC LIMIT ?",
            Utils::ConvertToUnixTimestamp(Utils::localTime().addDays(-RecentDays)), count);
    } catch (const std::exception&) {
        // A failed query looks the same to the caller as no recent answers.
        return {};
    }
}

std::vector<int> DBWordsWorker::getErrorStats() const
{
    constexpr int LessonsShown = 30;
    constexpr int AboveCourseLessons = 1000;
    // Picks the highest-numbered course lessons with at least one exercise answered right.
    // Descending order makes the limit keep the latest: of lessons 1 to 35 played, 6 to 35 remain.
    const std::string playedLessons =
        "SELECT DISTINCT QuestionLesson FROM QuestionHistorys WHERE QuestionLesson<? AND " +
        sumOf(&ExerciseFamily::answeredColumn) + ">0 ORDER BY QuestionLesson DESC LIMIT ?";
    // Counts words with errors, not the errors themselves, and returns to ascending lessons. A
    // lesson without errors forms no group and so has no entry, not a zero; positions in the
    // result therefore do not map to lesson numbers.
    const std::string sql = "SELECT COUNT(*) AS value FROM QuestionHistorys WHERE " + Errors +
                            ">0 AND QuestionLesson IN (" + playedLessons +
                            ") GROUP BY QuestionLesson ORDER BY QuestionLesson";

    std::vector<int> counts;
    for (const DBIntValue& row : conn.query<DBIntValue>(sql, AboveCourseLessons, LessonsShown))
        counts.push_back(row.value);
    return counts;
}

std::vector<QString> DBWordsWorker::listQHToListStr(const std::vector<QuestionHistory>& histories)
{
    std::vector<QString> ids;
    std::ranges::transform(histories, std::back_inserter(ids), &QuestionHistory::QuestionId);
    return ids;
}

bool DBWordsWorker::scoreAnswer(const QString& questionId, GameType gameType, int delta, int hintCount, int errorCount)
{
    std::optional<QuestionHistory> found = findWord(questionId);
    // A word without a history row is not scored, and no row is created for it.
    if (!found)
        return false;

    QuestionHistory& history = *found;
    ++history.QuestionAnswers;
    if (const ExerciseFamily* family = ExerciseFamily::of(gameType)) {
        // Points stay within range whatever the delta: at 0 points, a delta of -2 leaves 0. Errors
        // and hints below keep adding up without a limit.
        history.*family->points = std::clamp(history.*family->points + delta, 0, MaxExercisePoints);
        history.*family->errors += errorCount;
        history.*family->hints += hintCount;
    }
    // Testing the old flag makes this true once per word. Points may fall later, but learned is
    // not taken back here.
    const bool becameLearned = history.points() == MaxWordPoints && !history.learned;
    if (becameLearned)
        history.learned = true;
    // Writes the whole record loaded above, so the read and this write belong in one transaction,
    // which setQuestionAnswer provides.
    conn.update(history);
    return becameLearned;
}

QuestionHistory DBWordsWorker::historyOrZeros(const QString& questionId) const
{
    // Gives single-value getters a default record for an unknown word, so they need no check of
    // their own.
    return findWord(questionId).value_or(QuestionHistory());
}
