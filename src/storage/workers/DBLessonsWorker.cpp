/*
 * Reads and changes the row a lesson has in LessonProgreses. Most getters for a single lesson go
 * through rowOrZeros, which puts a default record in place of a missing row, while the setters are
 * plain UPDATEs that change nothing without one, so rows must exist before progress can be saved.
 * Opening also involves courseWorker, and the test for partial completion and the search for
 * lessons to repeat ask ww for words that are not skipped. A lesson goes from opened and tried to
 * completed, which sets the repetition time, and then to repeated.
 */
#include "storage/workers/DBLessonsWorker.h"

#include "app/base/AppConfig.h"
#include "app/base/Utils.h"
#include "engine/core/Log.h"
#include "storage/DBBehaviour.h"
#include "storage/orm/Connection.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>

namespace {

bool startsOpenedCourse(int lesson)
{
    Log::info("isLessonOpened | lesson: {0}", lesson);
    const int course = Level::courseForLevel(lesson);
    Log::info("isLessonOpened | courseForLevel: {0}", course);
    const bool isFirst = lesson == Level::firstLessonOfCourse(course);
    Log::info("isLessonOpened | value1: {0}", isFirst);
    try {
        // The course is asked only for its first lesson. A failure there counts as not opened, so
        // isLessonOpened still goes on to the lesson's own row.
        return isFirst && courseWorker().isCourseOpened(course);
    } catch (const std::exception&) {
        Log::info("isLessonOpened | value2 error");
        return false;
    }
}

} // namespace

std::optional<LessonProgres> DBLessonsWorker::getLessonInfo(int lesson) const
{
    Log::info("SELECT * FROM LessonProgreses WHERE lessonNumber={0}", lesson);
    return findLesson(lesson);
}

std::vector<LessonProgres> DBLessonsWorker::getLessonInfoForCourse(int course) const
{
    return conn.query<LessonProgres>(
        "SELECT * FROM LessonProgreses WHERE lessonNumber BETWEEN ? AND ? ORDER BY lessonNumber",
        Level::firstLessonOfCourse(course), Level::lastLessonOfCourse(course));
}

int DBLessonsWorker::countLessons() const
{
    return conn.scalar<int>("SELECT COUNT(*) FROM LessonProgreses");
}

void DBLessonsWorker::dropLesson(int lesson)
{
    // Delete and insert share a transaction, so a failed insert cannot leave the lesson without a
    // row. Stars, time and flags of the old row are gone afterwards.
    conn.transaction([&] {
        conn.execute("DELETE FROM LessonProgreses WHERE lessonNumber=?", lesson);
        conn.insert(LessonProgres::ofWordList(lesson));
    });
}

bool DBLessonsWorker::isLessonOpened(int lesson) const
{
    try {
        if (startsOpenedCourse(lesson)) {
            Log::info("isLessonOpened | (value1 && value2)");
            return true;
        }
        Log::info("isLessonOpened | else");
        return rowOrZeros(lesson).opened;
    } catch (const std::exception& error) {
        Log::error("isLessonOpened | {0}", error);
        return false;
    }
}

void DBLessonsWorker::setLessonOpened(int lesson)
{
    conn.execute("UPDATE LessonProgreses SET opened=1 WHERE lessonNumber=?", lesson);
}

void DBLessonsWorker::setLessonClosed(int lesson)
{
    conn.execute("UPDATE LessonProgreses SET opened=0 WHERE lessonNumber=?", lesson);
}

OpenReason DBLessonsWorker::getLessonOpenedReason(int lesson) const
{
    return rowOrZeros(lesson).openReason;
}

void DBLessonsWorker::setLessonOpenedReason(int lesson, OpenReason reason)
{
    conn.execute("UPDATE LessonProgreses SET openReason=? WHERE lessonNumber=?", reason, lesson);
}

std::vector<int> DBLessonsWorker::getOpenedLessons() const
{
    // Looks at the row flag alone, so the first lesson of an opened course is listed only if its
    // own row says opened.
    return conn.query<int>("SELECT lessonNumber FROM LessonProgreses WHERE opened=1");
}

int DBLessonsWorker::countOpenedLessons() const
{
    return static_cast<int>(getOpenedLessons().size());
}

void DBLessonsWorker::openLessonsAsInSave(const nlohmann::ordered_json& serverSaves)
{
    // The row count serves as the highest lesson number, which takes lessons to be numbered from 1
    // without gaps: with 40 rows, LevelOpened_41 is not looked at.
    const int lessonCount = countLessons();
    for (int lesson = 1; lesson <= lessonCount; ++lesson) {
        const auto entry = serverSaves.find("LevelOpened_" + std::to_string(lesson));
        // A missing entry, a text or a fraction counts as not opened; the type is checked before
        // the value is compared.
        const bool openInSave = entry != serverSaves.end() && entry->is_number_integer() && *entry > 0;
        // A lesson that is open already keeps its reason, and its course is left alone.
        if (!openInSave || isLessonOpened(lesson))
            continue;
        setLessonOpenedReason(lesson, OpenReason::fromServer);
        setLessonOpened(lesson);
        courseWorker().setCourseOpened(Level::courseForLevel(lesson), OpenReason::fromServer, true);
    }
}

void DBLessonsWorker::setLessonTry(int lesson)
{
    // The condition tryed=0 keeps the time of the first try when the lesson is tried again.
    conn.execute("UPDATE LessonProgreses SET tryed=1, firstTryTime=? WHERE lessonNumber=? AND tryed=0",
                 Utils::localTime(), lesson);
}

bool DBLessonsWorker::isLessonTryed(int lesson) const
{
    return rowOrZeros(lesson).tryed;
}

DateTime DBLessonsWorker::getFirstTryTime(int lesson) const
{
    return rowOrZeros(lesson).firstTryTime;
}

void DBLessonsWorker::addLessonTime(int lesson, float seconds)
{
    // The sum is made inside the statement, so fractions add up; adding to the whole seconds of
    // getLessonTime would lose them on each call.
    conn.execute("UPDATE LessonProgreses SET time=time+? WHERE lessonNumber=?", seconds, lesson);
}

int DBLessonsWorker::getLessonTime(int lesson) const
{
    return conn.scalar<int>("SELECT time FROM LessonProgreses WHERE lessonNumber=?", lesson);
}

void DBLessonsWorker::setLessonStars(int lesson, int stars)
{
    conn.execute("UPDATE LessonProgreses SET starsCount=? WHERE lessonNumber=?", stars, lesson);
}

void DBLessonsWorker::setLessonPartialComplited(int lesson)
{
    conn.execute("UPDATE LessonProgreses SET partialComplited=1, partialComplitedTime=? WHERE lessonNumber=?",
                 Utils::localTime(), lesson);
}

bool DBLessonsWorker::getLessonPartialComplited(int lesson) const
{
    return rowOrZeros(lesson).partialComplited || ww().notSkipedCount(lesson) == 0;
}

std::vector<int> DBLessonsWorker::getPartialComplitedLessons() const
{
    return conn.query<int>("SELECT lessonNumber FROM LessonProgreses WHERE partialComplited=1");
}

std::vector<LessonProgres> DBLessonsWorker::getLevelsPartialComplited() const
{
    return conn.query<LessonProgres>("SELECT * FROM LessonProgreses WHERE partialComplited=1 AND lessonNumber<=?",
                                     Quorvin::AppConfig::WordsCount());
}

void DBLessonsWorker::setLessonComplited(int lesson)
{
    constexpr int RepetitionHour = 15;
    // Without this return a second completion would push the repetition to a later time.
    if (isLessonComplited(lesson))
        return;
    // The time of day is dropped first, so finishing on Monday at 08:00 or at 22:10 gives Tuesday
    // 15:00 either way.
    const DateTime due = Utils::localTime().date().addDays(1).addHours(RepetitionHour);
    conn.execute("UPDATE LessonProgreses SET complited=1, repeateStartTime=? WHERE lessonNumber=?", due, lesson);
}

bool DBLessonsWorker::isLessonComplited(int lesson) const
{
    return rowOrZeros(lesson).complited;
}

int DBLessonsWorker::getLastComplitedLesson(bool without_spec_lessons) const
{
    constexpr int AboveCourseLessons = 305;
    // The comparison in the query is strict, so with the flag set 304 is the highest number that
    // can be returned.
    const int bound = without_spec_lessons ? AboveCourseLessons : std::numeric_limits<int>::max();
    return conn.scalar<int>("SELECT MAX(lessonNumber) FROM LessonProgreses WHERE complited=1 AND lessonNumber<?",
                            bound);
}

int DBLessonsWorker::getCountCompletedLessonsForExam(int examNumber, int countLessons) const
{
    // BETWEEN includes both ends: exam 20 with 5 lessons covers 15 to 19.
    return conn.scalar<int>("SELECT COUNT(*) FROM LessonProgreses WHERE complited=1 AND lessonNumber BETWEEN ? AND ?",
                            examNumber - countLessons, examNumber - 1);
}

DateTime DBLessonsWorker::getRepeateStartTime(int lesson) const
{
    return rowOrZeros(lesson).repeateStartTime;
}

bool DBLessonsWorker::isRepeate(int lesson) const
{
    return rowOrZeros(lesson).isRepeate();
}

bool DBLessonsWorker::isRepeateSchedule(int lesson) const
{
    const LessonProgres row = rowOrZeros(lesson);
    return row.awaitsRepetition() && !row.isRepeate();
}

void DBLessonsWorker::setLessonRepeated(int lesson)
{
    conn.execute("UPDATE LessonProgreses SET repited=1 WHERE lessonNumber=?", lesson);
}

bool DBLessonsWorker::isLessonRepeated(int lesson) const
{
    return rowOrZeros(lesson).repited;
}

int DBLessonsWorker::getFirstRepeate(const std::vector<int>& lessons) const
{
    // The result follows the order of the rows, not that of the given list.
    const std::vector<int> due = conn.query<int>(
        "SELECT lessonNumber FROM LessonProgreses WHERE repited=0 AND complited=1 AND repeateStartTime<? "
        "AND lessonNumber IN (SELECT value FROM json_each(?)) ORDER BY rowid",
        Utils::localTime(), lessons);
    // A due lesson whose words are all skipped has nothing to repeat and is passed over; the
    // search stops at the first one that has.
    const auto first = std::ranges::find_if(due, [](int lesson) { return ww().notSkipedCount(lesson) > 0; });
    return first == due.end() ? 0 : *first;
}

int DBLessonsWorker::getFirstRepeateOnCourse(int course) const
{
    std::vector<int> lessons(Quorvin::AppConfig::LessonsInCourseCount);
    // Fills the list with consecutive numbers: a first lesson of 11 and a count of 5 would give 11
    // to 15.
    std::iota(lessons.begin(), lessons.end(), Level::firstLessonOfCourse(course));
    return getFirstRepeate(lessons);
}

std::optional<LessonProgres> DBLessonsWorker::findLesson(int lesson) const
{
    return conn.first<LessonProgres>("SELECT * FROM LessonProgreses WHERE lessonNumber=?", lesson);
}

LessonProgres DBLessonsWorker::rowOrZeros(int lesson) const
{
    return findLesson(lesson).value_or(LessonProgres());
}
