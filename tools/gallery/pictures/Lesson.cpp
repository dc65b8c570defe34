/*
 * Stages pictures of the tutorial, the lesson screen and the lesson result. Tutorial states are
 * shown on a started app, which then runs for a set time or until a clip plays; two of these
 * pictures end with holdStill.
 */
#include "gallery/Gallery.h"

#include "learning/lesson/QuestionSiriesWin.h"
#include "learning/lesson/ResultWin.h"
#include "learning/tutorial/TutorialController.h"
#include "storage/DBBehaviour.h"
#include "support/MapProgress.h"
#include "support/SeededProgress.h"
#include "ui/WinManager.h"
#include "ui/widgets/Mascot.h"

PICTURE(TutorialSpeaking)
{
    app.start();
    TutorialController::ShowTutorialState(TutorialSiries::Start, 2);
    app.runFor(3.1);
    holdStill();
}

PICTURE(TutorialLongestText)
{
    app.start();
    TutorialController::ShowTutorialState(TutorialSiries::Statistics, 1);
    // Waits for the clip itself, so the picture does not depend on a guess at how long the text
    // takes.
    app.runUntil([&] { return app.find("ivrAnim").component<Mascot>()->playingClip() == "smile"; });
    app.runFor(0.8);
    holdStill();
}

PICTURE(TutorialPointing)
{
    app.start();
    const auto lesson = QuestionSiriesWin::open(1);
    app.runFor(1);
    TutorialController::ShowTutorialState(TutorialSiries::Start, 5, lesson);
    app.runFor(10);
}

PICTURE(TutorialPointingAtTheMap)
{
    // Stored before the start, so the app comes up with step 2 on record and state 3 is shown
    // next.
    app.seed([] { tw().setStep(TutorialSiries::Start, 2); });
    app.start();
    TutorialController::ShowTutorialState(TutorialSiries::Start, 3);
    app.runFor(10);
}

/// Lesson 7 with some words learned and three steps done.
PICTURE(LessonScreen)
{
    app.seed([] {
        for (int lesson = 1; lesson < 7; ++lesson)
            MapProgress::complete(lesson);
        SeededProgress::learnLesson(7, 3);
    });
    app.start();
    QuestionSiriesWin::open(7);
    app.runFor(2);
}

PICTURE(LessonResult)
{
    app.seed([] {
        SeededProgress::learnLesson(1, 4);
        // 7 * 60 + 20 gives 440 seconds, or 7 min 20 s.
        lw().addLessonTime(1, 7 * 60 + 20);
    });
    app.start();
    ResultWin::push()->setLevelNumber(1);
    app.runFor(2);
}
