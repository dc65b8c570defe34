/*
 * Serves the bottom bar of the map: it keeps the badges for unread chats and special lessons up to
 * date and leads a learner into the duel windows. Badges are refreshed on activation, and a chat
 * listener lights the dialogs badge in between. Entry to duels is a chain in which firstTryPVP
 * finds the next missing condition, a popup or window supplies it, and its callback continues the
 * chain. enterAsPlayer does the server part last and opens the requested window.
 */
#include "home/bars/MapBottomPanel.h"

#include "app/base/Analytics.h"
#include "duels/favorites/ChatPartners.h"
#include "duels/favorites/SetPlayerNamePopup.h"
#include "duels/socket/SoketController.h"
#include "engine/core/Log.h"
#include "home/profile/AvatarChoiseWin.h"
#include "learning/tutorial/TutorialController.h"
#include "server/game/ServerConnector.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "ui/UIManager.h"
#include "ui/popups/OldLoader.h"
#include "ui/popups/PopupManager.h"
#include "vocabulary/sound/SoundManager.h"

#include <set>

REGISTER_COMPONENT(MapBottomPanel);

namespace {

void showCount(const Node& badge, int count)
{
    // A count of zero hides the badge.
    badge.setActive(count > 0);
    Label(badge.find("count")).setNumber(count);
}

} // namespace

void MapBottomPanel::OnEnable()
{
    listenToChat();
}

void MapBottomPanel::OnDisable()
{
    // existingInstance can give null, and then there is no listener to remove. The listener
    // captures this panel, so it must not stay registered past disabling.
    if (SoketController* socket = SoketController::existingInstance())
        socket->removeChatListner(this);
}

void MapBottomPanel::listenToChat()
{
    // A message only shows that something is unread, so the badge says 1. The real number of
    // senders comes from the server at the next activation.
    SoketController::instance().addChatListner(this, [this](const auto&...) { showCount(radCircleDialogs, 1); });
}

void MapBottomPanel::active()
{
    // There is one listener at a time, and a chat window may have taken the place.
    listenToChat();
    showCount(radCircleSpecLesson, specLessonWorker().getActiveSpecWordsCount());
    // The answer comes later, through showUnreadSenders. Until then the dialogs badge keeps what
    // it showed.
    ServerConnector::getDontReadedChatSenders(guard(&MapBottomPanel::showUnreadSenders));
}

void MapBottomPanel::showUnreadSenders(const std::vector<int>& ids, WWWError error)
{
    if (error != WWWError::None)
        return;
    // The badge counts people, not messages: ids 7, 7 and 9 give 2, and each sender is added to
    // the favourites once.
    const std::set<int> senders(ids.begin(), ids.end());
    showCount(radCircleDialogs, int(senders.size()));
    for (const int id : senders)
        addChatPartnerToFavorites(id);
}

void MapBottomPanel::open(WindowType window)
{
    SoundManager::instanse().clickSound();
    UIManager::Show(window);
}

void MapBottomPanel::ChallengeBtnClicked()
{
    SoundManager::instanse().clickSound();
    TutorialController::CloseActiveTutorial();
    // Despite its name, the flag is true once the button has been tapped, which keeps the event to
    // the first tap.
    if (!sw().isChessTapFirstTime()) {
        tryStoring([] { sw().setChessTapFirstTime(true); });
        Analytics::sendEvent("first_chess_tap");
    }
    firstTryPVP(WindowType::WindowTypeChallenge);
}

void MapBottomPanel::RaitingBtnClicked()
{
    if (!sw().isRatingTapFirstTime()) {
        tryStoring([] { sw().setRatingTapFirstTime(true); });
        Analytics::sendEvent("first_rating_tap");
    }
    SoundManager::instanse().clickSound();
    firstTryPVP(WindowType::WindowTypeRaiting);
}

// Conditions are tested in a fixed order: connection, name, avatar, then entry. A learner with
// neither name nor avatar gets the name popup, then the avatar window, and comes back here to
// enter. The destination travels through each callback, so the window opened at the end is the one
// first asked for.
void MapBottomPanel::firstTryPVP(WindowType destination)
{
    if (!ServerConnector::isInternetAvailable()) {
        Log::info("PVP | PopupManager.Instance.ShowNoInternetPopup()");
        Quorvin::PopupManager::ShowNoInternetPopup();
    } else if (sw().getPlayerName().isEmpty()) {
        SetPlayerNamePopup::push(guard([this, destination] { chooseAvatar(destination); }));
    } else if (sw().getPlayerAvatar().isEmpty()) {
        chooseAvatar(destination);
    } else {
        startRoutine(enterAsPlayer(destination));
    }
}

void MapBottomPanel::chooseAvatar(WindowType destination)
{
    UIManager::Show<AvatarChoiseWin>(WindowType::WindowTypeAvatarChoise)->setOkDelegate(guard([this, destination] {
        // Goes back through all the checks instead of straight on, so a connection lost in the
        // meantime is noticed, and an avatar that is still empty opens the window again.
        firstTryPVP(destination);
    }));
}

Routine MapBottomPanel::enterAsPlayer(WindowType destination)
{
    const Ref<OldLoader> loader = OldLoader::showLoader();
    WWWError error = WWWError::None;
    // An id of zero or less means that no server user has been stored yet, so one is created
    // first.
    if (sw().getServerId() <= 0) {
        // Pending turns the callback into something the routine can await. The callback is copied
        // into the lambda, which reports the result after trying to store the id.
        const Pending<WWWError> created;
        ServerConnector::createUser([done = created.callback()](int id, WWWError result) {
            // An id that finds no room is not used: the learner has been told, and the next try asks for a new one.
            if (result == WWWError::None && tryStoring([id] { sw().setServerUserId(id); }))
                SoketController::instance().Connect();
            done(result);
        });
        error = co_await created;
        // The server made a user but the id could not be stored. The learner already knows, so the
        // routine ends without a second message.
        if (error == WWWError::None && sw().getServerId() <= 0) {
            OldLoader::hide(loader);
            co_return;
        }
    }
    // Reached by new and existing users alike, so the update always comes before the duel window
    // opens.
    if (error == WWWError::None) {
        const Pending<WWWError> updated;
        ServerConnector::updateUser(updated.callback());
        error = co_await updated;
    }
    // The loader is taken down before either outcome is shown, so it covers neither the error
    // popup nor the new window.
    OldLoader::hide(loader);
    if (error != WWWError::None) {
        TextPopUp::ShowConnectionProblem(error);
        co_return;
    }
    // This is not awaited, so the window opens without waiting for its outcome.
    ServerConnector::UpdatePvpPos();
    UIManager::Show(destination);
}
