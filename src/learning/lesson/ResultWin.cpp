#include "learning/lesson/ResultWin.h"

#include "server/login/LoginController.h"
#include "storage/DBBehaviour.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "vocabulary/sound/SoundManager.h"

REGISTER_COMPONENT(ResultWin);

namespace {

/// Whether the lesson is the first of one of the courses that a newcomer can choose.
bool opensStartingCourse(int lesson)
{
    return lesson == 1 || lesson == 51 || lesson == 101;
}

} // namespace

Ref<ResultWin> ResultWin::push()
{
    return WinManager::pushPopup<ResultWin>("Prefabs/Popups/ResultWin");
}

void ResultWin::setLevelNumber(int lessonNumber)
{
    _lessonNumber = lessonNumber;
    loadViews(*this, views, lessonNumber);
}

void ResultWin::Start()
{
    Popup::Start();
    SoundManager::instanse().winSound();
}

void ResultWin::setLocal()
{
    title.setText(localize("str_lesson_complited").toUpper());
    okLabel.setText(localize("str_ok"));
}

void ResultWin::backClicked()
{
    Reward();
}

void ResultWin::Reward()
{
    Popup::backClicked();
    // A newcomer's very first lesson is too early to ask for an account.
    if (sw().getLoginMethod() == Quorvin::LoginMethod::NotLogged && opensStartingCourse(_lessonNumber))
        return;
    LoginController::Instance()->BackupSave();
}
