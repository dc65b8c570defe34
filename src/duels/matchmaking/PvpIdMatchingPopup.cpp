/*
 * Finds an opponent by a typed id. The OK button and the field's submit share `okClicked`, which
 * turns away the learner's own id before the server is asked. A found player replaces this pop-up,
 * while a failed search leaves it open for another try.
 */
#include "duels/matchmaking/PvpIdMatchingPopup.h"

#include "duels/matchmaking/CantFoundPlayer.h"
#include "duels/matchmaking/PlayerFinded.h"
#include "engine/ui/Screen.h"
#include "server/game/ServerConnector.h"
#include "storage/DBBehaviour.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "ui/popups/OldLoader.h"
#include "ui/popups/TopInfoPopup.h"

REGISTER_COMPONENT(PvpIdMatchingPopup);

namespace {

constexpr double toastSeconds = 3;

} // namespace

Ref<PvpIdMatchingPopup> PvpIdMatchingPopup::push()
{
    return WinManager::pushPopup<PvpIdMatchingPopup>("Prefabs/Popups/PvpIdMatchingPopup", eTranslation::TranslationTop);
}

void PvpIdMatchingPopup::Start()
{
    Popup::Start();
    yourIdValueLabel.setNumber(sw().getServerId());
    inputField.onSubmit(this, [this] { okClicked(); });
}

void PvpIdMatchingPopup::okClicked()
{
    inputField.unfocus();
    // `toInt` gives 0 for text that is no number, so `isNumber` has to be checked as well. With an
    // own id of 123, typing 0123 is refused too.
    const QString id = inputField.text().trimmed();
    // As numbers, so that leading zeros make no difference.
    if (bool isNumber = false; id.toInt(&isNumber) == sw().getServerId() && isNumber) {
        TopInfoPopup::push(localize("str_you_cant_challenge_yourself"), toastSeconds);
        return;
    }
    const Ref<OldLoader> loader = OldLoader::showLoader();
    // The outcome is shown even if this pop-up has gone by then; `self` is needed only to close
    // it.
    ServerConnector::FindById(id, [loader, self = Ref(this)](const std::optional<UserInfo>& player, WWWError error) {
        OldLoader::hide(loader);
        if (error != WWWError::None || !player) {
            CantFoundPlayer::push();
            return;
        }
        PlayerFinded::push()->setUserInfo(*player);
        if (self)
            self->close();
    });
}

void PvpIdMatchingPopup::copyClicked()
{
    // With nothing typed, the id beside the button is what the learner means.
    Screen::copyToClipboard(inputField.text().isEmpty() ? yourIdValueLabel.text() : inputField.text());
}
