/*
 * Offers the stored name for editing, or a random one as the placeholder when there is none, and
 * stores the outcome on OK or submit. The opener's callback then runs, whether or not the name has
 * changed.
 */
#include "duels/favorites/SetPlayerNamePopup.h"

#include "app/base/Utils.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(SetPlayerNamePopup);

namespace {

constexpr int generatedNameLength = 6;

} // namespace

Ref<SetPlayerNamePopup> SetPlayerNamePopup::push(BtnCalback okCallback)
{
    const auto popup =
        WinManager::pushPopup<SetPlayerNamePopup>("Prefabs/Popups/SetPlayerNamePopup", eTranslation::TranslationTop);
    popup->okCallback = std::move(okCallback);
    return popup;
}

void SetPlayerNamePopup::Start()
{
    Popup::Start();
    oldName = sw().getPlayerName();
    inputField.setText(oldName);
    if (oldName.isEmpty()) {
        generatedName = Utils::GetRandomString(generatedNameLength);
        inputFieldPlaceholder.setText(generatedName);
    }
    inputField.onSubmit(this, [this] { okClicked(); });
    inputField.focus();
}

void SetPlayerNamePopup::okClicked()
{
    // Trimmed, so a name of blanks counts as none: with an old name it changes nothing, without
    // one the generated name is stored and flagged as generated.
    const QString typed = inputField.text().trimmed();
    // A name that finds no room is asked for again at the next duel; the learner goes on meanwhile.
    if (!typed.isEmpty() && typed != oldName) {
        tryStoring([&] {
            sw().setPlayerNameGenerated(false);
            sw().setPlayerName(typed);
        });
    } else if (oldName.isEmpty()) {
        tryStoring([&] {
            sw().setPlayerNameGenerated(true);
            sw().setPlayerName(generatedName);
        });
    }
    close();
    // The callback is optional; `push` defaults it to an empty one, which must not be called.
    if (okCallback)
        okCallback();
}
