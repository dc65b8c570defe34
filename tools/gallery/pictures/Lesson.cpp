#include "gallery/Gallery.h"

#include "learning/lesson/QuestionSiriesWin.h"
#include "learning/tutorial/TutorialController.h"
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
