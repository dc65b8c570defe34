/*
 * Builds the one-button message pop-up from a plain or a mascot template, and picks the message
 * that answers a failed network call. The factories push the template and then chain the setters,
 * which store an OK action and a close action until the pop-up is dismissed. OK passes through
 * backClicked, so the close action belongs to both ways out. The server and internet messages
 * first ask whether the server's data is newer, because that cause replaces the usual text.
 */
#include "ui/popups/TextPopUp.h"

#include "app/base/Analytics.h"
#include "ui/Localize.h"
#include "ui/UiHooks.h"
#include "ui/WinManager.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(TextPopUp);

Ref<TextPopUp> TextPopUp::push(const Text& text, const QString& title, const QString& btnText, BtnCalback btnDelegate,
                               BtnCalback btnCloseDelegate)
{
    return WinManager::pushPopup<TextPopUp>("Prefabs/Popups/TextPopUp")
        ->setText(text, title)
        ->setBtnInfo(btnText, std::move(btnDelegate))
        ->setCloseCallback(std::move(btnCloseDelegate));
}

Ref<TextPopUp> TextPopUp::pushWithChar(const Text& text, const QString& title, const QString& btnText,
                                       BtnCalback btnDelegate, BtnCalback btnCloseDelegate)
{
    return WinManager::pushPopup<TextPopUp>("Prefabs/Popups/TextPopUpCharacter")
        ->setText(text, title)
        ->setBtnInfo(btnText, std::move(btnDelegate))
        ->setCloseCallback(std::move(btnCloseDelegate));
}

Ref<TextPopUp> TextPopUp::Push(const QString& title, const Text& text, const QString& btnText, BtnCalback btnDelegate,
                               BtnCalback btnCloseDelegate)
{
    return push(text, title, btnText, std::move(btnDelegate), std::move(btnCloseDelegate));
}

Ref<TextPopUp> TextPopUp::Show5HintsPopup()
{
    return Push(localize("str_popup_great_header"), localize("str_popup_get5hints"));
}

// Returns an empty Ref when it stays silent during the duel tutorial, so a caller has to test the
// result before chaining a setter on it.
Ref<TextPopUp> TextPopUp::ShowConnectionProblem(WWWError error, int responeCode)
{
    const Ref<Window> current = WinManager::instance().getCurrentWindow();
    if (current && current->isDuelWindow() && !UiHooks::isDuelTutorialComplete())
        return {};
    // InternetUnavailable leads to the no-internet message even if the hook reports a connection.
    // Other errors lead there only when the hook reports none.
    if (error != WWWError::InternetUnavailable && UiHooks::isInternetAvailable())
        return ShowServerProblemWin(error, responeCode);
    return Quorvin::PopupManager::ShowNoInternetPopup();
}

Ref<TextPopUp> TextPopUp::ShowServerProblemWin(WWWError error, int responeCode)
{
    // Asked before the event is sent, so newer data is not counted as a server problem.
    if (UiHooks::isServerDataNewer())
        return ShowServerDataNewer();
    AnalyticsParams params;
    // A code of 0 means there is none to report: 503 sends both parameters, 0 sends only the
    // error.
    if (responeCode != 0)
        params.emplace_back("responeCode", responeCode);
    params.emplace_back("error", toText(error));
    Analytics::sendEvent("server_problem_shown", params);
    return Push(localize("str_server_problem_title"), localize("str_server_problem"));
}

Ref<TextPopUp> TextPopUp::ShowInternetProblemWin()
{
    // Neither the internet nor the server is at fault then, and trying again cannot help.
    if (UiHooks::isServerDataNewer())
        return ShowServerDataNewer();
    Analytics::sendEvent("internet_problem_shown");
    return Push(localize("str_no_internet_title"), localize("str_no_internet"));
}

Ref<TextPopUp> TextPopUp::ShowServerDataNewer()
{
    return Push(localize("str_server_newer_title"), localize("str_server_newer_text"));
}

Ref<TextPopUp> TextPopUp::setText(const Text& tStr, const QString& titleStr)
{
    title.setText(titleStr.toUpper());
    text.setText(tStr);
    return this;
}

Ref<TextPopUp> TextPopUp::setBtnInfo(const QString& btnStr, BtnCalback action)
{
    if (!btnStr.isEmpty())
        btnLabel.setText(btnStr);
    // Shown here whether or not there is an action. Start hides it again if btnDelegate is still
    // empty by then; a close action alone does not keep it.
    closeBtn.setActive(true);
    return setBtnCallback(std::move(action));
}

Ref<TextPopUp> TextPopUp::setBtnCallback(BtnCalback action)
{
    btnDelegate = std::move(action);
    return this;
}

Ref<TextPopUp> TextPopUp::setCloseCallback(BtnCalback action)
{
    btnCloseDelegate = std::move(action);
    return this;
}

Ref<TextPopUp> TextPopUp::setCloseBtnNotActive(bool t)
{
    closeBtn.setActive(t);
    return this;
}

void TextPopUp::okClicked()
{
    // Closing comes first, so the close action has already run when the OK action starts.
    backClicked();
    if (btnDelegate)
        btnDelegate();
}

void TextPopUp::backClicked()
{
    Popup::backClicked();
    if (btnCloseDelegate)
        btnCloseDelegate();
}

void TextPopUp::Start()
{
    Popup::Start();
    // A second way out makes sense only when OK does more than close.
    if (!btnDelegate)
        closeBtn.setActive(false);
    // The image is declared optional, so this line serves templates with and without the mascot.
    character.setSprite(WinManager::getSprite("Character3"));
}
