/*
 * Asks about one player and then adds or removes them. Which of the two it does is not stored:
 * isFavorite() looks it up in the favourites each time, for the labels and again for the click.
 * setUserInfo() must therefore run before the click, as the look-up goes by userInfo.serverId.
 */
#include "duels/favorites/AddFavoritePopup.h"

#include "app/base/Analytics.h"
#include "duels/bot/Bot.h"
#include "duels/favorites/PlayerLook.h"
#include "learning/tutorial/TutorialController.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "ui/Localize.h"
#include "ui/UiHooks.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(AddFavoritePopup);

Ref<AddFavoritePopup> AddFavoritePopup::push()
{
    return WinManager::pushPopup<AddFavoritePopup>("Prefabs/Popups/addFavoritePopup");
}

void AddFavoritePopup::setUserInfo(const UserInfo& ui)
{
    // Stored before fillLabels() runs, which would otherwise choose its texts for the previous
    // player.
    userInfo = ui;
    playerName.setText(ui.playerName);
    showAvatar(avatar, ui.userAvatar, ui.OreolId);
    fillLabels();
}

void AddFavoritePopup::active()
{
    Popup::active();
    // The tutorial explains adding, so it is left out for a player who is a favourite already, and
    // once its step has reached 1.
    if (tw().getStep(TutorialSiries::AddFavorites) <= 0 && !isFavorite())
        TutorialController::ShowTutorialState(TutorialSiries::AddFavorites, 1, this);
}

void AddFavoritePopup::addToFavoriteClicked()
{
    UiHooks::clickSound();
    // Before closing, so that the window below wakes up to the change.
    if (isFavorite()) {
        // Its duels and challenges need the bot's row.
        if (!Bot::isBot(userInfo))
            tryStoring([&] { favoritesWorker().removeFavorites(userInfo.serverId); });
    } else {
        // Sent before the storing is tried, so it counts the request and not its success. The flag
        // tells it from additions made by chatting.
        Analytics::sendEvent("user_added_to_favorite", {{"from_chat", false}});
        tryStoring([&] { favoritesWorker().addFavorites(userInfo); });
    }
    // Closes in every case, even when the bot was left in place.
    close();
}

void AddFavoritePopup::fillLabels()
{
    const bool already = isFavorite();
    btnImg.setActive(already);
    questionLabel.setText(localize(already ? "str_remove_favorites_question" : "str_add_favorites_question"));
    addLabel.setText(localize(already ? "str_favorites_remove" : "str_favorites_add"));
    closeLabel.setText(localize(already ? "str_favorites_dont_remove" : "str_favorites_dontadd"));
}

bool AddFavoritePopup::isFavorite() const
{
    return favoritesWorker().isAllreadyInFavorites(userInfo.serverId);
}
