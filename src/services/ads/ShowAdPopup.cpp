/*
 * Puts a pop-up before a rewarded ad, and goes straight to the ad when ads are disabled or the
 * pop-up was already shown today.
 */
#include "app/base/Session.h"
#include "engine/core/Clock.h"
#include "services/ads/AdsController.h"
#include "storage/DBBehaviour.h"
#include "ui/Localize.h"
#include "ui/popups/TwoBtnPopUpCharacter.h"

// Defined here, because the pop-ups know nothing of advertising.
void TwoBtnPopUpCharacter::ShowAdPopup(BtnCalback successAd, BtnCalback errorAd, Quorvin::Placement placement,
                                       AB_Group_Name groupName)
{
    using Quorvin::AdsController;
    constexpr Color declineColor = Color::rgb(131, 189, 15);

    // Captures by copy, because the pop-up calls it after this method has returned.
    const auto showAd = [=] {
        Session::instance().startRoutine(
            AdsController::instance().ShowAd(Quorvin::AdType::Rewarded, placement, groupName, successAd, errorAd));
    };
    if (!AdsController::instance().IsAdsEnabled() || AdsController::IsAdPopupShownToday())
        return showAd();
    // Stored as the pop-up opens, so declining uses up the day's pop-up too.
    sw().setAdPopupShowedDate(Clock::now().date());
    Push(localize("str_ad_popup_header"), localize("str_ad_popup_text"), localize("str_ad_popup_view_ad"),
         localize("str_ad_popup_not_now"), showAd, {}, {}, declineColor);
}
