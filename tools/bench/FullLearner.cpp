/*
 * Puts the learner's progress into the app's store before the callers start the app or launch the
 * program on the same folder. The lessons and list words are written inside one database
 * transaction, and the totals are then checked so that no figures are taken for a half-filled
 * learner.
 */
#include "bench/FullLearner.h"

#include "app/base/AppConfig.h"
#include "storage/DBBehaviour.h"
#include "storage/DBController.h"
#include "storage/content/QuestionsConfig.h"
#include "storage/workers/DBSpecLessonWorker.h"
#include "support/AppDriver.h"
#include "support/SeededProgress.h"

#include <stdexcept>

namespace bench {

void seedFullLearner(AppDriver& app)
{
    app.seedReturningLearner();
    app.seed([] {
        DBController::Instance()->BeginTransaction();
        for (int lesson = 1; lesson <= Quorvin::AppConfig::ExercisesCount(); ++lesson)
            SeededProgress::learnLesson(lesson, lesson % 4);
        // The lists take words from all over the courses, ten from every fifth lesson.
        const int listWords = int(DBSpecLessonWorker::allLessons().size()) * 10;
        // The count is looked at only between lessons, so a lesson's words are all offered before
        // the loop can stop. Six lists make the target 60, which at ten words a lesson takes
        // lessons 5, 10 and so on to 30.
        for (int lesson = 5; specLessonWorker().getAllSpecWordsCount() < listWords; lesson += 5) {
            for (Question& word : QuestionsConfig::instance().getQuestionByLesson(lesson))
                specLessonWorker().addWordToSpecLesson(word);
        }
        DBController::Instance()->EndTransaction();
        sw().setCourseNumber(1);
        if (ww().getAllWordIds().size() < 3000 || !specLessonWorker().isSpecLessonsFulled())
            throw std::runtime_error("the learner was not seeded in full");
    });
}

} // namespace bench
