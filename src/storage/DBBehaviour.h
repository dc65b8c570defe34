#pragma once

#include "storage/workers/DBChallengeWorker.h"
#include "storage/workers/DBCourseWorker.h"
#include "storage/workers/DBDialogsWorker.h"
#include "storage/workers/DBExamWorker.h"
#include "storage/workers/DBFavoritesWorker.h"
#include "storage/workers/DBLessonsWorker.h"
#include "storage/workers/DBSettingsWorker.h"
#include "storage/workers/DBSpecLessonWorker.h"
#include "storage/workers/DBTutorialWorker.h"
#include "storage/workers/DBWordsWorker.h"

// Shortcuts to the workers of the scene's `DBController`. They work from its `Init` until the app quits, and throw at
// any other time.

DBSettingsWorker& sw();
DBLessonsWorker& lw();
DBWordsWorker& ww();
DBTutorialWorker& tw();
DBCourseWorker& courseWorker();
DBExamWorker& examWorker();
DBSpecLessonWorker& specLessonWorker();
DBDialogsWorker& dialogsWorker();
DBChallengeWorker& challengeWorker();
DBFavoritesWorker& favoritesWorker();
