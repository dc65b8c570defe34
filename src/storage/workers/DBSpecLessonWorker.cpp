/*
 * Keeps the learner's personal lists by storing a listed word twice under one suffixed id: its
 * content in QuestionEngTable with the list as level_number, its progress in QuestionHistorys with
 * the list as QuestionLesson. Both rows have to change together, so adding, deleting and clearing
 * run in transactions. Adding looks for room among the lists not in repetition. Clearing waits
 * until the whole list is repeated, then marks learned words in the course through ww() and moves
 * typed words to a parking number outside the lists.
 */
#include "storage/workers/DBSpecLessonWorker.h"

#include "app/base/AppConfig.h"
#include "storage/DBBehaviour.h"
#include "storage/orm/Connection.h"

#include <QStringList>

#include <algorithm>
#include <numeric>

namespace {

constexpr int ListCount = Quorvin::AppConfig::MagicNumber6;
constexpr int WordsPerList = Quorvin::AppConfig::WordsInLessonCount;

} // namespace

bool DBSpecLessonWorker::isSpecLesson(int lessonNumber)
{
    return lessonNumber >= SpecLessonFirstNumber && lessonNumber < SpecLessonFirstNumber + ListCount;
}

std::vector<int> DBSpecLessonWorker::allLessons()
{
    std::vector<int> lists(ListCount);
    std::iota(lists.begin(), lists.end(), SpecLessonFirstNumber);
    return lists;
}

QString DBSpecLessonWorker::allLessonsStr()
{
    QStringList numbers;
    for (const int list : allLessons())
        numbers.append(QString::number(list));
    return numbers.join(u',');
}

QString DBSpecLessonWorker::listIdOf(const QString& questionId)
{
    // The test is contains, so no id gets a second suffix: cat becomes cat_special, while
    // cat_special and cat_special_out come back unchanged.
    return questionId.contains(SpecWordPostFixInternal) ? questionId : questionId + SpecWordPostFixInternal;
}

std::optional<Question> DBSpecLessonWorker::getQuestionById(const QString& questionId) const
{
    return conn.first<Question>("SELECT * FROM QuestionEngTable WHERE questionId=?", questionId);
}

bool DBSpecLessonWorker::isWordInSpecLesson(const QString& questionId) const
{
    // Three ids are tried, so a bare id finds a course copy as well as a typed word, and an id
    // that already has its suffix matches as it is.
    return conn.scalar<bool>("SELECT 1 FROM QuestionEngTable WHERE questionId IN (?, ?, ?)",
                             questionId + SpecWordPostFixInternal, questionId + SpecWordPostFixOut, questionId);
}

std::vector<QuestionHistory> DBSpecLessonWorker::getSpecWords(int lessonNumber) const
{
    return conn.query<QuestionHistory>("SELECT * FROM QuestionHistorys WHERE QuestionLesson=?", lessonNumber);
}

int DBSpecLessonWorker::getSpecWordsCount(int lessonNumber) const
{
    return conn.scalar<int>("SELECT COUNT(*) FROM QuestionEngTable WHERE level_number=?", lessonNumber);
}

int DBSpecLessonWorker::getAllSpecWordsCount() const
{
    return countWordsIn(allLessons());
}

int DBSpecLessonWorker::getActiveSpecWordsCount() const
{
    return countWordsIn(listsNotInRepetition());
}

bool DBSpecLessonWorker::isRepeate(int lessonNumber) const
{
    return lw().isRepeate(lessonNumber) || lw().isRepeateSchedule(lessonNumber);
}

int DBSpecLessonWorker::getNotRepeatedSpecLessonCount() const
{
    return static_cast<int>(listsNotInRepetition().size());
}

bool DBSpecLessonWorker::isSpecLessonsFulled() const
{
    // The total includes lists in repetition, so false does not promise room. With five open lists
    // of ten words and four words in a list under repetition, 54 is below 60, yet no open list can
    // take a word; addWordToSpecLesson then answers NoOpenList.
    return getNotRepeatedSpecLessonCount() == 0 || getAllSpecWordsCount() >= ListCount * WordsPerList;
}

int DBSpecLessonWorker::addWordToSpecLesson(Question& newQuestion)
{
    if (isWordInSpecLesson(newQuestion.questionId))
        return AlreadyKept;
    if (isSpecLessonsFulled())
        return ListsFull;
    const std::vector<int> lists = listsNotInRepetition();
    const auto list =
        std::ranges::find_if(lists, [this](int number) { return getSpecWordsCount(number) < WordsPerList; });
    if (list == lists.end())
        return NoOpenList;

    Question copy = newQuestion;
    // The row number of the content database may be taken here.
    copy.id = 0;
    copy.questionId = listIdOf(newQuestion.questionId);
    copy.level_number = *list;
    conn.transaction([&] {
        // Replace lets a history row left under this id give way, so the word starts with fresh
        // progress.
        conn.insert(QuestionHistory::fresh(copy.questionId, *list, 0), orm::OnConflict::Replace);
        conn.insert(copy);
        newQuestion = getQuestionById(copy.questionId).value();
    });
    return *list;
}

void DBSpecLessonWorker::delFromSpecLesson(const QString& questionId)
{
    constexpr int AboveCourseLessons = 1000;
    const QString id = listIdOf(questionId);
    conn.transaction([&] {
        // Read before the deletes, which remove the row that names the list. A parked word yields
        // 124321, which isSpecLesson rejects, so no lesson progress is reset for it.
        const int list = conn.scalar<int>("SELECT QuestionLesson FROM QuestionHistorys WHERE QuestionId=?", id);
        conn.execute("DELETE FROM QuestionHistorys WHERE QuestionId=? AND QuestionLesson>?", id, AboveCourseLessons);
        conn.execute("DELETE FROM QuestionEngTable WHERE questionId=?", id);
        if (isSpecLesson(list))
            conn.execute("UPDATE LessonProgreses SET complited=0, starsCount=0, time=0 WHERE lessonNumber=?", list);
    });
}

void DBSpecLessonWorker::clearSpecLesson(int lessonNumber)
{
    if (lessonNumber < SpecLessonFirstNumber)
        return;
    const std::vector<QuestionHistory> words = getSpecWords(lessonNumber);
    // all_of is true for an empty list, which therefore goes on to dropLesson.
    if (!std::ranges::all_of(words, &QuestionHistory::repeated))
        return;

    conn.transaction([&] {
        for (const QuestionHistory& word : words) {
            // The course keeps its history under the bare id, so a learned cat_special marks cat
            // as learned.
            if (word.learned && word.QuestionId.contains(SpecWordPostFixInternal))
                ww().setWordLearned(QString(word.QuestionId).remove(SpecWordPostFixInternal));
        }
        // The pattern must match up to the end of the id, so cat_special_out survives for the
        // updates below.
        conn.execute("DELETE FROM QuestionHistorys WHERE QuestionLesson=? AND QuestionId LIKE '%_special'",
                     lessonNumber);
        conn.execute("DELETE FROM QuestionEngTable WHERE level_number=? AND questionId LIKE '%_special'", lessonNumber);
        conn.execute(
            "UPDATE QuestionHistorys SET QuestionLesson=? WHERE QuestionLesson=? AND QuestionId LIKE '%_special_out'",
            OldWordsSpecLessonNumber, lessonNumber);
        conn.execute(
            "UPDATE QuestionEngTable SET level_number=? WHERE level_number=? AND questionId LIKE '%_special_out'",
            OldWordsSpecLessonNumber, lessonNumber);
        lw().dropLesson(lessonNumber);
    });
}

std::vector<int> DBSpecLessonWorker::listsNotInRepetition() const
{
    std::vector<int> lists = allLessons();
    std::erase_if(lists, [this](int list) { return isRepeate(list); });
    return lists;
}

int DBSpecLessonWorker::countWordsIn(const std::vector<int>& lists) const
{
    // The numbers are bound as one JSON array, so the statement stays the same however many lists
    // are open. Parked words carry a number outside the lists and are not counted.
    return conn.scalar<int>(
        "SELECT COUNT(*) FROM QuestionEngTable WHERE level_number IN (SELECT value FROM json_each(?))", lists);
}
