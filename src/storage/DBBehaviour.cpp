/*
 * Every call looks the controller up afresh and returns a reference to a worker that is its
 * member, so nothing is cached or owned here. The workers share the controller's one connection,
 * so a transaction begun there spans them all.
 */
#include "storage/DBBehaviour.h"

#include "storage/DBController.h"

DBSettingsWorker& sw()
{
    return DBController::Instance()->GetSettingsWorker();
}

DBLessonsWorker& lw()
{
    return DBController::Instance()->GetLessonsWorker();
}

// The static `DBController::checkDBValid` has no controller at hand and reaches the word history
// through this.
DBWordsWorker& ww()
{
    return DBController::Instance()->GetWordsWorker();
}

DBTutorialWorker& tw()
{
    return DBController::Instance()->GetTutorialWorker();
}

DBCourseWorker& courseWorker()
{
    return DBController::Instance()->GetCourseWorker();
}

DBExamWorker& examWorker()
{
    return DBController::Instance()->GetExamWorker();
}

DBSpecLessonWorker& specLessonWorker()
{
    return DBController::Instance()->GetSpecLessonWorker();
}

DBDialogsWorker& dialogsWorker()
{
    return DBController::Instance()->GetDialogsWorker();
}

DBChallengeWorker& challengeWorker()
{
    return DBController::Instance()->GetChallengeWorker();
}

DBFavoritesWorker& favoritesWorker()
{
    return DBController::Instance()->GetFavoritesWorker();
}
