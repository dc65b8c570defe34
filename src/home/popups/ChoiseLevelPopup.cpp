/*
 * Opens a newcomer's first course, or leads to the login window instead. Each course button ends
 * in startCourse(), which stores the opened lessons, the course and the starting points together,
 * then tells the map and closes. If the storing fails, neither of those last two steps happens.
 */
#include "home/popups/ChoiseLevelPopup.h"

#include "app/base/Analytics.h"
#include "home/map/MainWinContaner.h"
#include "learning/tutorial/TutorialController.h"
#include "server/accounts/QuorvinServer.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "storage/records/Level.h"
#include "ui/UIManager.h"
#include "ui/WinManager.h"
#include "ui/popups/PopupManager.h"
#include "vocabulary/sound/SoundManager.h"

REGISTER_COMPONENT(ChoiseLevelPopup);

namespace {

constexpr int lessonsOpenedAtStart = 3;

} // namespace

Ref<ChoiseLevelPopup> ChoiseLevelPopup::push()
{
    return WinManager::pushPopup<ChoiseLevelPopup>(templatePath);
}

void ChoiseLevelPopup::Start()
{
    Popup::Start();
    Analytics::sendEvent("choise_level_shown");
}

void ChoiseLevelPopup::startCourse(int course)
{
    // This counts taps and not opened courses: it is sent before the storing, so a choice that
    // fails and is made again is sent twice.
    Analytics::sendEvent("choise_level_clicked", {{"course_number", course}});
    const int first = Level::firstLessonOfCourse(course);
    // A course that finds no room is not opened: the pop-up stays, and the learner may choose again.
    if (!tryStoring([&] {
            // For a course that begins at lesson 41, say, this opens 41, 42 and 43.
            for (int lesson = first; lesson < first + lessonsOpenedAtStart; ++lesson)
                lw().setLessonOpened(lesson);
            courseWorker().setCourseOpened(course, OpenReason::onStart, true);
            sw().setCourseNumber(course);
            sw().setLastPlayedLesson(first);
            sw().setFirstOpenedLevel(first);
            sw().setSheduledFirstLevel(first);
        }))
        return;
    // Sent after the storing, so that whoever answers it finds the new course in the records.
    CommandDispatcher::SendEvent(MainWinContaner::MAP_UPDATE_CHAPTER_STATE);
    backClicked();
}

void ChoiseLevelPopup::ShowLoginWin_OnClick()
{
    SoundManager::instanse().clickSound();
    // Offline the pop-up stays open, so the newcomer can still choose a course.
    if (!Quorvin::QuorvinServer::IsInternetAvailable()) {
        Quorvin::PopupManager::ShowNoInternetPopup();
        return;
    }
    close();
    TutorialController::CloseActiveTutorial();
    UIManager::Show(WindowType::Login);
}
