/*
 * Opens with the stored name in the field, or with a random one as placeholder when none is
 * stored, and on confirmation saves a changed name before closing and running the callback.
 */
#include "duels/matchmaking/SetPlayerNamePopup.h"

#include "app/base/Utils.h"
#include "storage/DBBehaviour.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(SetPlayerNamePopup);

Ref<SetPlayerNamePopup> SetPlayerNamePopup::push(BtnCalback okCallback)
{
    const auto popup =
        WinManager::pushPopup<SetPlayerNamePopup>("Prefabs/Popups/SetPlayerNamePopup", eTranslation::TranslationTop);
    popup->okCallback = std::move(okCallback);
    return popup;
}

void SetPlayerNamePopup::Start()
{
    constexpr int generatedNameLength = 6;
    Popup::Start();
    oldName = sw().getPlayerName();
    inputField.setText(oldName);
    inputField.onSubmit(this, [this] { okClicked(); });
    if (oldName.isEmpty()) {
        generatedName = Utils::GetRandomString(generatedNameLength);
        inputField.placeholder().setText(generatedName);
    }
}

void SetPlayerNamePopup::okClicked()
{
    const QString typed = inputField.text().trimmed();
    if (!typed.isEmpty() && typed != oldName) {
        sw().setPlayerNameGenerated(false);
        sw().setPlayerName(typed);
    } else if (oldName.isEmpty()) {
        // Reached with nothing typed and no stored name, so the placeholder on show is what gets
        // saved. A stored name with a cleared field meets neither branch, and the name stays.
        sw().setPlayerNameGenerated(true);
        sw().setPlayerName(generatedName);
    }
    close();
    if (okCallback)
        okCallback();
}
