/*
 * A notice let through by `WinManager` is shown with its battle id, by which `goToClicked` later
 * chooses between the duel's result, the challenge window and merely closing.
 */
#include "duels/matchmaking/ServerMessagePopup.h"

#include "duels/PVPController.h"
#include "duels/hub/PvpChellingeWin.h"
#include "duels/result/PvpResult.h"
#include "engine/core/Log.h"
#include "ui/UIManager.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(ServerMessagePopup);

void ServerMessagePopup::push(int buttleId, const QString& title, const QString& msg, ServMessType type,
                              int /*senderId*/)
{
    if (!WinManager::instance().canShowServerMessage(type)) {
        Log::info("ServerMessagePopup | held back over this window");
        return;
    }
    const auto popup =
        WinManager::pushPopup<ServerMessagePopup>("Prefabs/Popups/ServerMessagePopup", eTranslation::TranslationTop);
    popup->title.setText(title);
    popup->info.setText(msg);
    popup->buttleId = buttleId;
}

void ServerMessagePopup::goToClicked()
{
    const bool isOverHub = bool(WinManager::instance().getPreviewWindow().as<PvpChellingeWin>());
    const ChallengePtr duel = buttleId > 0 ? PVPController::instance().getChallengeByServerId(buttleId) : nullptr;
    if (duel && !duel->isCurrent()) {
        // Before closing, or the uncovered window would show the same result once more.
        PvpResult::present(duel->id);
        return close();
    }
    close();
    // With a battle id, the challenge window opens only for a duel that was found and is played on
    // the board, so an unknown id just closes the popup. Without one, it opens unless
    // `PvpChellingeWin` was the preview window.
    if (buttleId > 0 ? duel && !duel->isOfflinePvp : !isOverHub)
        UIManager::Show(WindowType::WindowTypeChallenge);
}
