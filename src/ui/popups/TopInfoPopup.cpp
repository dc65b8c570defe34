/*
 * Shows a notice that closes by a timer or a tap, both of which end in backClicked.
 */
#include "ui/popups/TopInfoPopup.h"

#include "ui/WinManager.h"

REGISTER_COMPONENT(TopInfoPopup);

Ref<TopInfoPopup> TopInfoPopup::push(const Text& text, double autoCloseTime)
{
    const auto toast = WinManager::pushPopup<TopInfoPopup>("Prefabs/Popups/TopInfoPopup", eTranslation::TranslationTop);
    toast->info.setText(text);
    if (autoCloseTime > 0.01)
        toast->callAfter(autoCloseTime, [toast] { toast->backClicked(); });
    return toast;
}

Ref<TopInfoPopup> TopInfoPopup::setClosePopupDel(ClosePopupDel action)
{
    cloaseDel = std::move(action);
    return this;
}

void TopInfoPopup::backClicked()
{
    // After a tap the timer still fires; this check stops that second call from running the close
    // callback again.
    if (isPulled())
        return;
    Popup::backClicked();
    if (cloaseDel)
        cloaseDel();
}
