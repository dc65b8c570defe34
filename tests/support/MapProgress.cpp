/*
 * Brings lessons and exams into a wanted state by making calls on the storage workers. The lesson
 * states build on each other: master() goes through complete(), which goes through begin().
 */
#include "support/MapProgress.h"

#include "storage/DBBehaviour.h"

void MapProgress::begin(int lesson, int stars)
{
    lw().setLessonOpened(lesson);
    lw().setLessonTry(lesson);
    lw().setLessonStars(lesson, stars);
    if (stars > 1)
        lw().setLessonPartialComplited(lesson);
}

void MapProgress::complete(int lesson)
{
    begin(lesson, 6);
    // Read before the lesson is marked complete; words that were skipped stay unlearned.
    for (const QString& word : ww().getNotSkipedWords(lesson))
        ww().setWordLearned(word);
    lw().setLessonComplited(lesson);
}

void MapProgress::master(int lesson)
{
    complete(lesson);
    lw().setLessonRepeated(lesson);
}

void MapProgress::plan(int first, int last)
{
    for (int lesson = first; lesson <= last; ++lesson)
        lw().setLessonOpened(lesson);
    sw().setSheduledFirstLevel(first);
}

void MapProgress::openExam(int exam, int stars)
{
    const std::vector<QuestionHistory> words = ww().getWorstRandQuestionsForLevels(exam - 1, exam - 2, 0, 0, 20);
    examWorker().createExamSession(exam, words);
    std::vector<QuestionAnswer> answers(words.size());
    for (size_t i = 0; i < words.size(); ++i) {
        // Giving the question's own id as the answer makes it a right one.
        answers[i].questionId = answers[i].answer = words[i].QuestionId;
    }
    // With 3 stars, difficulties 1, 2 and 3 are passed in turn; with 0 the exam is only created.
    for (int difficulty = 1; difficulty <= stars; ++difficulty) {
        examWorker().setExamSession(exam, answers, difficulty);
        examWorker().setExamComplited(exam, difficulty);
    }
}
