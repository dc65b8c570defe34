/*
 * Runs exams over two tables: ExamInfos holds the active and complited flags and the stars, and
 * QuestionHistorys ties words to an exam through attachedToExamNumber. createExamSession attaches
 * the words, setExamSession marks the ones answered right in the column of a difficulty, and the
 * queries for words left look for 0 in that column. setExamComplited is a separate step and does
 * not look at the words.
 */
#include "storage/workers/DBExamWorker.h"

#include "storage/orm/Connection.h"
#include "storage/workers/DBWordsWorker.h"

namespace {

// Both the list and the count of words left at a difficulty are built on this tail, so they agree
// on what is left; the caller binds the exam number.
std::string notPassedAt(int examDifficalty)
{
    return "FROM QuestionHistorys WHERE attachedToExamNumber=? AND " + DBExamWorker::getExamFieldName(examDifficalty) +
           "=0";
}

} // namespace

// Difficulties 2 and 3 have numbered columns; any other number, not only 1, falls back to plain
// examenated.
std::string DBExamWorker::getExamFieldName(int examDifficalty)
{
    return examDifficalty == 2 || examDifficalty == 3 ? "examenated" + std::to_string(examDifficalty) : "examenated";
}

bool DBExamWorker::isExamSessionExists(int examNumber) const
{
    return conn.scalar<bool>("SELECT active FROM ExamInfos WHERE number=?", examNumber);
}

void DBExamWorker::createExamSession(int examNumber, const std::vector<QuestionHistory>& words)
{
    // One transaction keeps an exam from being active without its words.
    conn.transaction([&] {
        conn.execute("UPDATE ExamInfos SET active=1 WHERE number=?", examNumber);
        conn.execute(
            "UPDATE QuestionHistorys SET attachedToExamNumber=? WHERE QuestionId IN (SELECT value FROM json_each(?))",
            examNumber, DBWordsWorker::listQHToListStr(words));
    });
}

std::vector<QuestionHistory> DBExamWorker::getExamQuestions(int examNumber) const
{
    return conn.query<QuestionHistory>("SELECT * FROM QuestionHistorys WHERE attachedToExamNumber=?", examNumber);
}

int DBExamWorker::getExamQuestionsCount(int examNumber) const
{
    return conn.scalar<int>("SELECT COUNT(*) FROM QuestionHistorys WHERE attachedToExamNumber=?", examNumber);
}

std::vector<QuestionHistory> DBExamWorker::getExamDontComplitedQuestions(int examNumber, int examDifficalty) const
{
    return conn.query<QuestionHistory>("SELECT * " + notPassedAt(examDifficalty), examNumber);
}

int DBExamWorker::getExamDontComplitedQuestionsCount(int examNumber, int examDifficalty) const
{
    return conn.scalar<int>("SELECT COUNT(*) " + notPassedAt(examDifficalty), examNumber);
}

int DBExamWorker::getExamDontComplitedQuestionsCount(int examNumber) const
{
    // Each SUM counts the rows where the comparison holds, and MIN with several arguments takes
    // the smallest of them: 5, 8 and 10 words left give 5.
    return conn.scalar<int>("SELECT MIN(SUM(examenated=0), SUM(examenated2=0), SUM(examenated3=0)) "
                            "FROM QuestionHistorys WHERE attachedToExamNumber=?",
                            examNumber);
}

void DBExamWorker::setExamSession(int examNumber, const std::vector<QuestionAnswer>& answers, int examDifficalty)
{
    const std::vector<QString> right = QuestionAnswer::rightIds(answers);
    const std::string markPassed = "UPDATE QuestionHistorys SET " + getExamFieldName(examDifficalty) + "=1 WHERE ";
    // When as many words were answered right as are left, one update by exam number is used; with
    // 10 left and 7 right, the 7 ids are named instead.
    if (std::ssize(right) == getExamDontComplitedQuestionsCount(examNumber, examDifficalty))
        conn.execute(markPassed + "attachedToExamNumber=?", examNumber);
    else
        conn.execute(markPassed + "QuestionId IN (SELECT value FROM json_each(?))", right);
}

void DBExamWorker::setExamComplited(int examNumber, int starsCount)
{
    // The flag complited is written only together with a higher star count: with 2 stars stored, 3
    // are saved and another 2 change nothing.
    if (getExamStars(examNumber) < starsCount)
        conn.execute("UPDATE ExamInfos SET complited=1, starsCount=? WHERE number=?", starsCount, examNumber);
}

bool DBExamWorker::isExamComplited(int examNumber) const
{
    return conn.scalar<bool>("SELECT complited FROM ExamInfos WHERE number=?", examNumber);
}

int DBExamWorker::getExamStars(int examNumber) const
{
    return conn.scalar<int>("SELECT starsCount FROM ExamInfos WHERE number=?", examNumber);
}

int DBExamWorker::getCompletedExamesCount() const
{
    return conn.scalar<int>("SELECT COUNT(*) FROM ExamInfos WHERE complited=1");
}

std::vector<int> DBExamWorker::getActeveAndNotComplitedExams() const
{
    return conn.query<int>("SELECT number FROM ExamInfos WHERE active=1 AND complited=0");
}
