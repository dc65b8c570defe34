/*
 * Puts up a popup that holds the learner until storage reports the version as accepted. The update
 * button and the back action both read that flag at the moment of the click, so the popup follows
 * a check that ended while it was open.
 */
#include "server/support/ForceUpdate.h"

#include "platform/BuildSettings.h"
#include "platform/desktop/Desktop.h"
#include "storage/DBBehaviour.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "vocabulary/sound/SoundManager.h"

REGISTER_COMPONENT(ForceUpdate);

namespace {

void click()
{
    SoundManager::instanse().clickSound();
}

} // namespace

Ref<ForceUpdate> ForceUpdate::push()
{
    return WinManager::pushPopup<ForceUpdate>(templatePath, eTranslation::TranslationBottom);
}

void ForceUpdate::Start()
{
    BlockingPopup::Start();
    title.setText(localize("str_force_update_title").toUpper());
    text.setText(localize("str_force_update_text"));
}

void ForceUpdate::closeClicked()
{
    click();
    // The version may have been accepted since, after a return from the store.
    if (sw().getVersionIsOk())
        close();
    else
        Desktop::instance().openUrl("market://details?id=" + BuildSettings::instance().text("storeId"));
}

// While the version is refused, this makes the click sound and nothing else; the store opens only
// from the update button.
void ForceUpdate::backClicked()
{
    click();
    if (sw().getVersionIsOk())
        close();
}

void ForceUpdate::esqapeClicked()
{
    WinManager::tryToQuit();
}
