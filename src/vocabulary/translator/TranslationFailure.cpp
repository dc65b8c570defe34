/*
 * Picks the popup for a failed translation by whether the device is online, and hands it to the
 * caller.
 */
#include "vocabulary/translator/TranslationFailure.h"

#include "server/game/ServerConnector.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/TextPopUp.h"

Ref<TextPopUp> showTranslationFailure()
{
    if (ServerConnector::isInternetAvailable())
        return TextPopUp::ShowServerProblemWin(WWWError::InternetUnavailable, 0);
    return Quorvin::PopupManager::ShowNoInternetPopup();
}
