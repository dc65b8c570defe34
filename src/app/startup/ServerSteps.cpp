#include "app/startup/ServerSteps.h"

#include "app/base/QuorvinExtensions.h"
#include "app/base/Utils.h"
#include "duels/socket/SoketController.h"
#include "engine/core/Log.h"
#include "platform/desktop/Desktop.h"
#include "server/accounts/QuorvinServer.h"
#include "server/game/ServerConnector.h"
#include "server/http/ServerEndpoint.h"
#include "server/http/WebLoader.h"
#include "server/support/ForceUpdate.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "ui/popups/PopupManager.h"

using namespace Quorvin;

namespace {

bool isForThisLanguage(const ForceUpdateInfo& update)
{
    const QString language = update.Localization.toLower();
    return language == "all" || language == sw().UI_Lang().toLower();
}

Routine offerUpdate(QString link)
{
    Log::info("InitScript | Show force update popup");
    Pending<bool> accepted;
    PopupManager::Instance()->ShowOneBtnIvraPopup(
        localize("str_forceupdate_popup_header"), localize("str_forceupdate_popup_desc"),
        std::bind_front(accepted.callback(), true), std::bind_front(accepted.callback(), false),
        localize("str_forceupdate_popup_btn"), false, true);
    if (co_await accepted) {
        Log::info("InitScript | Force update OpenURL");
        Desktop::instance().openUrl(link);
    } else {
        Log::info("InitScript | Force update escape");
    }
}

void adoptNewUser(int id, WWWError error)
{
    if (error != WWWError::None) {
        Log::info("InitScript | createUser | error: {0}", error);
        return;
    }
    Log::info("InitScript | createUser | (error == WWWError.None) | id: {0}", id);
    // The learner may have logged in while the reply was on its way. An id that finds no room is not used: the next
    // start, or the duels, ask for another.
    if (sw().getServerId() <= 0 && !tryStoring([id] { sw().setServerUserId(id); }))
        return;
    SoketController::instance().Connect();
}

} // namespace

Routine ServerSteps::TryForceUpdate()
{
    if (!ServerEndpoint::instance().isReachable()) {
        Log::info("InitScript | No internet, skip force update check");
        co_return;
    }

    std::optional<ForceUpdateInfo> update;
    co_await QuorvinServer::GetForceUpdate(
        [&update](const ForceUpdateInfo& reply) { update = reply; },
        [](const ServerError& error) { Log::write(LogType::Error, QuorvinExtensions::ParseServerError(error)); });
    if (!update)
        co_return;

    Log::info("GetForceUpdateInfo | {0} | {1}", update->MinAppVersion, update->Localization);
    // By numeric parts, so that 1.10 is above 1.9. The minimal version itself is still offered the update.
    update->IsNeed = !Utils::Smaller(update->MinAppVersion, Application::version());
    if (update->IsNeed && isForThisLanguage(*update))
        co_await offerUpdate(update->UpdateLink);
    else
        Log::info("InitScript | No need force update");
}

void ServerSteps::checkVersion()
{
    WebLoader::checkVersion([](bool mayRun) {
        // An answer that finds no room is asked again at the next start; a refusal still brings up the pop-up.
        tryStoring([mayRun] { sw().setVersionIsOk(mayRun); });
        if (!mayRun)
            ForceUpdate::push();
    });
}

void ServerSteps::announceUser()
{
    const int serverId = sw().getServerId();
    Log::info("InitScript | {0}", serverId);
    if (serverId <= 0) {
        Log::info("InitScript | (servId <= 0) | createUser");
        ServerConnector::createUser(adoptNewUser);
    } else {
        Log::info("InitScript | else | loginUser {0}", serverId);
        ServerConnector::loginUser([](WWWError error) { Log::info("InitScript | loginUser | error1: {0}", error); });
    }
}
