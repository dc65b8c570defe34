/*
 * Opens a window for one bundled page and then fills in its title, button text and HTML.
 */
#include "ui/InAppBrowser.h"

#include "engine/scene/Application.h"
#include "ui/UIManager.h"

REGISTER_COMPONENT(InAppBrowser);

Ref<InAppBrowser> InAppBrowser::open(const QString& page, const QString& pageTitle, const QString& backButtonText)
{
    // The parts are joined without a separator, so page must begin with a slash.
    const QString html = Application::readResource("pages" + page);
    const auto browser =
        UIManager::Show("Prefabs/InAppBrowser", WindowType::WindowTypeNone, eTranslation::TranslationNone)
            .as<InAppBrowser>();
    browser->title.setText(pageTitle);
    browser->doneButton.label().setText(backButtonText);
    browser->pageText.set("text", html);
    return browser;
}
