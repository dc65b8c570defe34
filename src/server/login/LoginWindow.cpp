#include "server/login/LoginWindow.h"

#include "app/base/Session.h"
#include "home/map/MainWinContaner.h"
#include "server/geo/GeoLocation.h"
#include "server/login/EmailLoginController.h"
#include "server/login/social/FacebookLoginController.h"
#include "server/login/social/GoogleSignInDemo.h"
#include "server/login/social/SignInWithApple.h"
#include "server/login/social/VkLoginController.h"
#include "services/analytics/AnalyticsService.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "ui/UIManager.h"
#include "ui/WinManager.h"
#include "ui/tweens/AnimationController.h"
#include "ui/tweens/Animations.h"
#include "vocabulary/sound/SoundManager.h"

REGISTER_COMPONENT(LoginWindow);

namespace {

constexpr int courseCount = 3;
constexpr int lessonsPerCourse = 50;
constexpr int lessonsOpenedAtOnce = 3;

void click()
{
    SoundManager::instanse().clickSound();
}

} // namespace

void LoginWindow::Start()
{
    AccountWindow::Start();
    GoogleSignInDemo::Instance()->Init();
}

void LoginWindow::shown()
{
    Session::instance().startRoutine(AnalyticsService::instance().InitFB());
    fieldEmail.setText("");
    fieldPassword.setText("");
    Session::instance().startRoutine(InitSocialElements());
}

Routine LoginWindow::InitSocialElements()
{
    const bool ruRegion = GeoLocation::IsRuRegion();
    btnVk.setActive(ruRegion);
    btnFacebook.setActive(!ruRegion);
    btnGoogle.setActive(true);
    btnApple.setActive(false);
    animate<AlphaAnimation>(this, contSocial, animationSpeed, 0, 1);
    co_return;
}

void LoginWindow::SignInEmail_OnClick()
{
    click();
    Session::instance().startRoutine(EmailLoginController::SignIn());
}

void LoginWindow::Register_OnClick()
{
    click();
    UIManager::Show(WindowType::Register, eTranslation::TranslationNone);
}

void LoginWindow::ResetPassword_OnClick()
{
    click();
    UIManager::Show(WindowType::StartResetPassword, eTranslation::TranslationNone);
}

void LoginWindow::SignInGoogle_OnClick()
{
    click();
    GoogleSignInDemo::Instance()->SignIn();
}

void LoginWindow::SignInFacebook_OnClick()
{
    click();
    FacebookLoginController::Instance()->SignIn();
}

void LoginWindow::SignInVK_OnClick()
{
    click();
    VkLoginController::Instance()->SignIn();
}

void LoginWindow::SignInApple_OnClick()
{
    click();
    Quorvin::SignInWithApple::Instance()->SignIn();
}

void LoginWindow::ShowLicence_OnClick()
{
    click();
    WinManager::showLicese();
}

void LoginWindow::ShowTerms_OnClick()
{
    click();
    WinManager::ShowTerms();
}

void LoginWindow::backClicked()
{
    AccountWindow::backClicked();
    // Courses that find no room stay closed, and the next way back opens them.
    tryStoring([] {
        for (int course = 1; course <= courseCount; ++course) {
            const int firstLesson = (course - 1) * lessonsPerCourse + 1;
            for (int lesson = firstLesson; lesson < firstLesson + lessonsOpenedAtOnce; ++lesson)
                lw().setLessonOpened(lesson);
            courseWorker().setCourseOpened(course, OpenReason::onStart, true);
        }
    });
    for (int course = 1; course <= courseCount; ++course)
        CommandDispatcher::SendEvent(MainWinContaner::MAP_UPDATE_CHAPTER_STATE);
}
