#include "app/startup/Composition.h"

#include "app/base/Logger.h"
#include "app/base/TestDevice.h"
#include "app/startup/InitScript.h"
#include "app/startup/console/DebugLogManager.h"
#include "duels/bot/Bot.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Templates.h"
#include "learning/tutorial/TutorialController.h"
#include "server/ServerHooks.h"
#include "server/game/ServerConnector.h"
#include "server/http/ServerEndpoint.h"
#include "server/login/EmailLoginController.h"
#include "server/login/LoginController.h"
#include "server/login/RegisterPopup.h"
#include "server/login/social/FacebookLoginController.h"
#include "server/login/social/GoogleSignInDemo.h"
#include "server/login/social/SignInWithApple.h"
#include "server/login/social/VkLoginController.h"
#include "storage/DBController.h"
#include "storage/StorageHooks.h"
#include "storage/content/Localization.h"
#include "ui/Localize.h"
#include "ui/UiHooks.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/TextPopUp.h"
#include "ui/widgets/UITextElement.h"
#include "vocabulary/sound/SoundManager.h"

namespace {

void fillStorageHooks()
{
    StorageHooks::refreshTexts.fill([] {
        for (const Ref<UITextElement>& text : Screen::canvas().componentsInChildren<UITextElement>())
            text->localize();
    });
    // On a full disk every write fails alike: one notice stands for all, until a write is kept again, so that a play
    // that goes on is not stopped at each answer. It comes once the frame's windows are up, so that it lies on top of
    // them, and never from inside the write. During the start-up, the start-up's own failure says what stands in the
    // way.
    const auto told = std::make_shared<bool>();
    StorageHooks::progressNotSaved.fill([told, due = std::make_shared<bool>()] {
        const Ref<InitScript> startUp = InitScript::Instance();
        if (*told || *due || !startUp || !startUp->isGameStarted)
            return;
        *due = true;
        startUp->callAfter(0, [told, due] {
            *due = false;
            *told = true;
            TextPopUp::Push(localize("str_progress_not_saved_title"), localize("str_progress_not_saved"));
        });
    });
    StorageHooks::progressKept.fill([told] { *told = false; });
    // After the transfer's own windows, so that it lies on top of them.
    StorageHooks::receivedSaveRepaired.fill([](const std::set<QString>& lost) {
        if (const Ref<InitScript> startUp = InitScript::Instance())
            startUp->callAfter(0, [lost] { InitScript::tellOfMendedProgress(lost, true); });
        else
            InitScript::tellOfMendedProgress(lost, true);
    });
}

void fillUiHooks()
{
    UiHooks::clickSound.fill([] { SoundManager::instanse().clickSound(); });
    UiHooks::loseSound.fill([] { SoundManager::instanse().loseSound(); });
    UiHooks::isInternetAvailable.fill(ServerConnector::isInternetAvailable);

    UiHooks::isDuelTutorialComplete.fill([] { return TutorialController::isComplited(TutorialSiries::OnLinePVP); });

    UiHooks::showLoginInvitation.fill([] { RegisterPopup::Push({}); });
    UiHooks::isServerDataNewer.fill([] { return ServerEndpoint::instance().isBuiltInDataNewer(); });
}

} // namespace

void composeScene()
{
    // Managers are destroyed in the opposite order, so each can use those before it to the end.
    Scene::add<Logger>();
    if (Quorvin::TestDeviceChecker::IsTestDeivce())
        Scene::add<DebugLogManager>();
    Scene::add<DBController>();
    Scene::add<Localization>();
    Scene::add<Quorvin::PopupManager>();
    Scene::add<Bot>();
    Scene::add<LoginController>();
    Scene::add<EmailLoginController>();
    Scene::add<GoogleSignInDemo>();
    Scene::add<FacebookLoginController>();
    Scene::add<VkLoginController>();
    Scene::add<Quorvin::SignInWithApple>();

    fillStorageHooks();
    fillUiHooks();
    fillServerHooks();
    Scene::add<InitScript>();
}
