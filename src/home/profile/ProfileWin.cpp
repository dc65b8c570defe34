/*
 * Shows the learner's account, level and settings, and leads to the windows and requests that
 * change them. What is shown comes from the records: handlers store a change and then redraw, so a
 * failed write shows the old state. Changes of the account are announced by an event, which the
 * window hears while it is enabled. Requests for syncing, deleting and mailing run on the session,
 * not on the window, and so do not depend on it staying open.
 */
#include "home/profile/ProfileWin.h"

#include "app/base/ConfigManager.h"
#include "app/base/Session.h"
#include "duels/favorites/SetPlayerNamePopup.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "server/accounts/QuorvinServer.h"
#include "server/http/ServerEndpoint.h"
#include "server/login/LoginController.h"
#include "server/support/MailToUs.h"
#include "server/transfer/LoadSavePopup.h"
#include "server/transfer/SaveTransfer.h"
#include "server/transfer/UploadSavePopup.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "storage/content/MapConfig.h"
#include "ui/ImageUtils.h"
#include "ui/Localize.h"
#include "ui/UIManager.h"
#include "ui/WinManager.h"
#include "ui/overlay/Loader.h"
#include "ui/popups/ChangeLangPopup.h"
#include "ui/popups/OldLoader.h"
#include "ui/popups/PopupManager.h"
#include "vocabulary/sound/SoundManager.h"

using namespace Quorvin;

REGISTER_COMPONENT(ProfileWin);

namespace {

constexpr double avatarSize = 75;
constexpr double rankSize = 67;
constexpr int notFoundStatus = 404;

void click()
{
    SoundManager::instanse().clickSound();
}

bool isLoggedIn()
{
    return sw().getLoginMethod() != LoginMethod::NotLogged;
}

void announceAccountState()
{
    // An event reaches a profile that is open without the sender knowing it, which the session's
    // callbacks need.
    CommandDispatcher::SendEvent(CommandInt(ProfileWin::UPDATE_REG_BUTTON_STATE, 0));
}

void showSwitch(const Node& control, bool on)
{
    // A switch is drawn as two child nodes, of which one is active at a time.
    control.find("on").setActive(on);
    control.find("off").setActive(!on);
}

/// The server's user id stays: duels and ratings go on under it. On a full disk the device stays logged in, as the
/// profile then shows, and the learner may log out again.
void forgetAccount()
{
    tryStoring([] {
        sw().setAppleEmail("");
        sw().setFacebookEmail("");
        sw().setGoogleEmail("");
        sw().setVkEmail("");
        sw().setAppleUserId("");
        sw().setFacebookId("");
        sw().setGoogleId("");
        sw().setVkUserId(0);
        sw().setEmail("");
        // isLoggedIn() looks at this field alone, so this is the line that logs the device out;
        // the others clear what the account left behind.
        sw().setLoginMethod(LoginMethod::NotLogged);
    });
}

void synchronise(bool serverAnswered)
{
    // The connection is tested before the account, so a learner who is offline and logged out
    // hears of the connection first.
    if (!serverAnswered)
        PopupManager::ShowNoInternetPopup();
    else if (!isLoggedIn())
        PopupManager::ShowLoginPopup();
    else
        // The check hides the spinner as it ends, and the sync shows it again.
        LoginController::Instance()->callAfter(0, [] {
            const Ref<LoginController> login = LoginController::Instance();
            login->startRoutine(login->DumpSync([](bool) { PopupManager::ShowSyncSuccessPopup(); },
                                                [](const ServerError&) { PopupManager::ShowSyncErrorPopup(); }));
        });
}

} // namespace

void ProfileWin::createStars(int repeateCount, const Node& starAnchor)
{
    constexpr Vec2 starSize{14, 13};
    // A tenth of a star's width is left between stars: 14 * 1.1 = 15.4 from centre to centre.
    constexpr double pitch = starSize.x * 1.1;
    constexpr Vec2 centre{0.5, 0.5};

    // The old stars go first, so the same anchor can be filled again.
    starAnchor.destroyChildren();
    const int count = ConfigManager::getStarCountForExam(repeateCount);
    for (int i = 0; i < count; ++i) {
        const Image star = WinManager::createImg("starFilled", starAnchor);
        star.setAnchors(centre, centre);
        star.setPivot(centre);
        star.setSize(starSize);
        // Centres the row on the anchor: three stars stand at -15.4, 0 and 15.4, and two at -7.7
        // and 7.7.
        star.setAnchoredPosition({pitch * (i + 0.5 - count * 0.5), 0});
        star.setColor(Color::rgb(21, 146, 144));
    }
}

void ProfileWin::OnEnable()
{
    cmds.push_back(
        CommandDispatcher::Bind(UPDATE_REG_BUTTON_STATE, this, [this](const Command&) { UpdateRegButtonState(); }));
    // Sent after the binding, so that this window hears it too and sets its own button.
    announceAccountState();
}

void ProfileWin::OnDisable()
{
    // The list is emptied as it is taken, so a second call unbinds nothing twice and the next
    // OnEnable() starts afresh.
    for (const CommandBind& bind : std::exchange(cmds, {}))
        CommandDispatcher::Unbind(bind);
}

void ProfileWin::setLocal()
{
    showPlayer();
    UpdateRegButtonState();
}

void ProfileWin::active()
{
    Window::active();
    // A log-in, a sync or a received save may have changed the account while another window covered this one.
    showPlayer();
    UpdateRegButtonState();
}

void ProfileWin::showPlayer()
{
    const QString name = sw().getPlayerName();
    // The profile shows a generated name as it is, whereas getProfileName() would replace it; only
    // an empty name is left to that function.
    titleLabel.setText((name.isEmpty() ? getProfileName() : name).toUpper());
    Utils::SetSpriteToImageMaxSize(avatarImg, WinManager::getSprite(sw().getPlayerAvatar(), "icon_profile"),
                                   avatarSize);
    avatarBackImg.setColor(ConfigManager::getOreolColor(sw().getOreolId()));
    Utils::SetSpriteToImageMaxSize(rankImg, WinManager::getSprite(sw().getRankId(), "rank_none"), rankSize);
    levelValueLabel.setNumber(sw().getLevel());
    fromLangImg.setSprite(WinManager::getSprite("flag_" + sw().getNativeLanguage()));
    versionLabel.setText(Application::version() + " - " + toText(sw().getServerId()));
    setUI();
}

void ProfileWin::setUI()
{
    // The switches are drawn from the records, not from the tap, so one whose change was not
    // stored falls back by itself.
    showSwitch(soundSwitch, sw().getSoundOn());
    showSwitch(notifySwitch, sw().getNotifyOn());
    showSwitch(notifyWordsSwitch, sw().getNotifyWordsOn());
}

void ProfileWin::UpdateRegButtonState()
{
    // Read once, so that the texts and buttons below cannot disagree about the account.
    const LoginMethod method = sw().getLoginMethod();
    const bool loggedIn = method != LoginMethod::NotLogged;
    // Remembers what the button offers, for ShowLoginWin_OnClick() to compare with the account
    // when it is tapped.
    _showsLoggedIn = loggedIn;
    Log::info(loggedIn ? "ProfileWin | UpdateRegButtonState else" : "ProfileWin | UpdateRegButtonState if");
    txtSocialName.setText(toText(method));
    txtSocialName.setActive(loggedIn);
    txtSyncronized.setActive(loggedIn);
    btnResync.setActive(loggedIn);
    imgAppleMini.setActive(method == LoginMethod::Apple);
    txtRegButton.setText(localize(loggedIn ? "str_logout" : "str_enter_profile"));
    Log::info("ProfileWin | UpdateRegButtonState | {0}", method);
}

void ProfileWin::avatarClicked()
{
    click();
    UIManager::Show(WindowType::WindowTypeAvatarChoise);
}

void ProfileWin::rankClicked()
{
    click();
    TextPopUp::push(localize("str_rank_info", MapConfig::instance().getNextLevelWithRank()), localize("str_rank"));
}

void ProfileWin::nameClicked()
{
    SetPlayerNamePopup::push();
}

void ProfileWin::btnFromClicked()
{
    click();
    ChangeLangPopup::push(false);
}

void ProfileWin::levelBtnClicked()
{
    const int nextLevel = sw().getLevel() + 1;
    // If level 8 takes 500 words and 460 are learned or skipped, 40 are missing. Where the words
    // already suffice, the text says 0 and not a negative number.
    const int missing = ConfigManager::getExperienseForLevel(nextLevel) - ww().getCountLearnedOrSkipedWords();
    TextPopUp::push(localize("str_user_level_info", nextLevel, std::max(missing, 0)), localize("str_level"));
    click();
}

void ProfileWin::soundBtnClicked()
{
    // A switch that finds no room stays where it was, and so does the sound.
    tryStoring([] { sw().setSoundOn(!sw().getSoundOn()); });
    SoundManager::instanse().setSoundOn(sw().getSoundOn());
    setUI();
    // The click comes after the switch, so the new sound setting already applies to it.
    click();
}

void ProfileWin::notifyBtnClicked()
{
    tryStoring([] { sw().setNotifyOn(!sw().getNotifyOn()); });
    setUI();
    click();
}

void ProfileWin::notifyWordsBtnClicked()
{
    tryStoring([] { sw().setNotifyWordsOn(!sw().getNotifyWordsOn()); });
    setUI();
    click();
}

void ProfileWin::ShowLoginWin_OnClick()
{
    click();
    Log::info(isLoggedIn() ? "ProfileWin | Logged" : "ProfileWin |  LoginMethod.NotLogged");
    if (isLoggedIn() != _showsLoggedIn) {
        // The button offered what no longer fits the account: it shows what does instead of doing the other.
        UpdateRegButtonState();
        return;
    }
    // Logging out needs the network just as logging in does; offline, neither is begun.
    if (QuorvinServer::IsInternetAvailable()) {
        Log::info("ProfileWin | IsInternetAvailable");
        if (!isLoggedIn())
            UIManager::Show(WindowType::Login);
        else
            LoginController::Instance()->SignOutAll();
    } else {
        PopupManager::ShowNoInternetPopup();
    }
    announceAccountState();
}

void ProfileWin::UpdateSync_OnClick()
{
    // synchronise() gets the result of the check and chooses between a message and the sync
    // itself.
    Session::instance().startRoutine(QuorvinServer::CheckServerAvaliable(synchronise, true));
}

void ProfileWin::ClearUserData_OnClick()
{
    // Both a server id and a login are needed. Without either the learner is told that there is no
    // data, and no request is made.
    if (sw().getServerId() == 0 || !isLoggedIn()) {
        TextPopUp::Push(localize("str_no_data_popup_header"), localize("str_no_data_popup_message"));
    } else if (!ServerEndpoint::instance().isReachable()) {
        PopupManager::ShowNoInternetPopup();
    } else {
        // Nothing is deleted yet: the request waits for the button in this pop-up.
        TextPopUp::Push(localize("str_profille_remove_data_popup_header"),
                        localize("str_profille_remove_data_popup_message"), localize("str_profile_remove_data_btn"),
                        guard(&ProfileWin::deleteUserData));
    }
}

void ProfileWin::deleteUserData()
{
    // The spinner waits as long as the request may take: what the learner reads is what the server answered. The
    // request belongs to the session, so that leaving the profile meanwhile loses neither the answer nor the spinner.
    Loader::Show();
    // The account is forgotten only after the server has confirmed the deletion, so a failed
    // request leaves the learner logged in and able to try again. The event follows the
    // forgetting, since its listeners read the records.
    const auto deleted = [] {
        forgetAccount();
        announceAccountState();
        Loader::Hide();
        PopupManager::ShowSuccessDeleteUserDataPopup();
    };
    const auto failed = [](const ServerError& error) {
        Loader::Hide();
        // Here the server does not know the user, which gets a message of its own; other errors
        // share the general one.
        if (error.Status == notFoundStatus)
            PopupManager::ShowErrorDeleteUser404DataPopup();
        else
            PopupManager::ShowErrorDeleteUserDataPopup();
    };
    Session::instance().startRoutine(QuorvinServer::DeleteUser(deleted, failed));
}

void ProfileWin::loadSaveBtnClicked()
{
    click();
    // Neither callback holds the window, so the answer can arrive after the profile has closed.
    LoadSavePopup::push([](const QString& code) {
        Loader::Show();
        SaveTransfer::LoadSavePopup(code, [](bool loaded, const QString& error) {
            // The spinner goes whatever the outcome, before a message may appear. Only a failure
            // is reported here.
            Loader::Hide();
            if (!loaded)
                TextPopUp::push(error, localize("str_transfer"));
        });
    });
}

void ProfileWin::transferSaveBtnClicked()
{
    click();
    UploadSavePopup::push();
}

void ProfileWin::mailBtnClicked()
{
    click();
    Loader::Show();
    // On the session, so that closing the profile cannot leave the spinner up.
    Session::instance().startRoutine(MailToUs::mailToUs(Loader::Hide));
}

void ProfileWin::licenseClicked()
{
    click();
    WinManager::showLicese();
}

void ProfileWin::ShowTerms_OnClick()
{
    click();
    WinManager::ShowTerms();
}
