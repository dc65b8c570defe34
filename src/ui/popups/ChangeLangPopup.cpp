/*
 * Offers the languages as buttons and applies the one tapped. Start prepares the buttons and texts
 * according to onStart, and SelectLang_OnClick switches the language, has the open windows refresh
 * their texts, closes the pop-up and runs the delegate if there is one.
 */
#include "ui/popups/ChangeLangPopup.h"

#include "app/base/Analytics.h"
#include "engine/core/Log.h"
#include "storage/content/Localization.h"
#include "ui/UiHooks.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(ChangeLangPopup);

namespace {

/// The two-letter code of the device's interface language. A locale without a language, such as C or POSIX, is the
/// invariant culture, whose code is "iv".
QString deviceLanguageCode()
{
    const QLocale::Language language = Application::systemLanguage();
    return language == QLocale::C || language == QLocale::AnyLanguage ? "iv" : QLocale::languageToCode(language);
}

} // namespace

Ref<ChangeLangPopup> ChangeLangPopup::push(bool onStart)
{
    const auto popup = WinManager::pushPopup<ChangeLangPopup>("Prefabs/Popups/ChangeLangPopup");
    // Start reads this flag to pick buttons and texts, so it has to be set before Start runs.
    popup->onStart = onStart;
    return popup;
}

Ref<ChangeLangPopup> ChangeLangPopup::setDelegate(ChangeLangDel action)
{
    del = std::move(action);
    return this;
}

void ChangeLangPopup::Start()
{
    Popup::Start();
    Analytics::sendEvent(Quorvin::AnalyticsConstants::LANG_POPUP_SHOWN, "lang", deviceLanguageCode());
    for (const ShortLang language : {ShortLang::en, ShortLang::es, ShortLang::ru, ShortLang::pt}) {
        const Button langButton(node().find(toText(language)));
        // Outside the first run the current language is left out: with en active, only es, ru and
        // pt are offered.
        langButton.setActive(onStart || language != Localization::GetLang());
        langButton.onClick(this, [this, language] { SelectLang_OnClick(language); });
    }
    if (!onStart) {
        txtHeader->setLocKey("str_change_language_title");
        txtDesc->setLocKey("str_chose_Lang");
    }
}

void ChangeLangPopup::SelectLang_OnClick(ShortLang language)
{
    UiHooks::clickSound();
    Analytics::sendEvent(Quorvin::AnalyticsConstants::LANG_POPUP_LANG_CHOSEN, "lang", toText(language));
    Localization::SetLang(language, false);
    // Must follow SetLang, because windows that have started answer this event by calling
    // setLocal, which should find the new language.
    CommandDispatcher::SendEvent(Localization::LOCAL_UPDATED);
    close();
    if (!del) {
        Log::info("ChangeLangPopup | WinManager.instance.ActivePrevie");
        return;
    }
    Log::info("ChangeLangPopup | if backClicked");
    del();
    Log::info("ChangeLangPopup | if del");
}
