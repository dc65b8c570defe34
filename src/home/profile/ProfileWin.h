/*
 * Binds a window's labels, images and buttons to nodes by name and sends each button to a handler.
 * The controls are member initialisers that take this, so they are bound while the object is
 * built, before active, OnEnable or setLocal can run on it. Several handlers are named after
 * neither the node nor the field, so follow the member pointer from a button to its code. One
 * button both logs in and signs out, so what it currently offers is kept in a flag.
 */
#pragma once

#include "home/profile/ProfileName.h"
#include "ui/Window.h"

/// Who the learner is and what the app is set to, with the account, save transfer, support and the legal pages.
class ProfileWin : public Window {
public:
    /// Has the account block redrawn.
    static constexpr auto UPDATE_REG_BUTTON_STATE = "UPDATE_REG_BUTTON_STATE";

    // The leading :: is needed: without it the name would resolve to this member, and the call
    // would recurse without end.
    static QString getProfileName() { return ::getProfileName(); }
    /// Replaces the anchor's children with the stars that this many completed exams earn, centred on it.
    static void createStars(int repeateCount, const Node& starAnchor);

    void active() override;

    void avatarClicked();
    void rankClicked();
    void nameClicked();
    void btnFromClicked();
    void levelBtnClicked();
    void soundBtnClicked();
    void notifyBtnClicked();
    void notifyWordsBtnClicked();
    void ShowLoginWin_OnClick();
    void UpdateSync_OnClick();
    void ClearUserData_OnClick();
    void loadSaveBtnClicked();
    void transferSaveBtnClicked();
    void mailBtnClicked();
    void licenseClicked();
    void ShowTerms_OnClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    void setLocal() override;

    void showPlayer();
    void setUI();
    void UpdateRegButtonState();
    void deleteUserData();

    Label titleLabel{this, "playerName"};
    Image avatarImg{this, "avatarImage"};
    Image avatarBackImg{this, "avatarBack"};
    Image rankImg{this, "rankImage"};
    Label levelValueLabel{this, "levelValue"};
    Image fromLangImg{this, "flag"};
    Label txtSocialName{this, "socialName"};
    // The path goes through the same loginButton node that the button below binds to, so renaming
    // that node means changing both strings.
    Label txtRegButton{this, "loginButton/label"};
    // Declared as a Node, not a Label, despite its prefix.
    Node txtSyncronized{this, "synchronized"};
    Node imgAppleMini{this, "appleMark"};
    Label versionLabel{this, "version"};

    Button backButton{this, "backButton", &ProfileWin::backClicked};
    Button nameButton{this, "nameButton", &ProfileWin::nameClicked};
    Button avatarButton{this, "avatarButton", &ProfileWin::avatarClicked};
    Button rankButton{this, "rankButton", &ProfileWin::rankClicked};
    Button levelButton{this, "levelButton", &ProfileWin::levelBtnClicked};
    Button languageButton{this, "languageButton", &ProfileWin::btnFromClicked};
    Button soundSwitch{this, "soundSwitch", &ProfileWin::soundBtnClicked};
    Button notifySwitch{this, "notifySwitch", &ProfileWin::notifyBtnClicked};
    Button notifyWordsSwitch{this, "notifyWordsSwitch", &ProfileWin::notifyWordsBtnClicked};
    Button loginButton{this, "loginButton", &ProfileWin::ShowLoginWin_OnClick};
    Button btnResync{this, "resyncButton", &ProfileWin::UpdateSync_OnClick};
    Button btnDeleteAccount{this, "deleteButton", &ProfileWin::ClearUserData_OnClick};
    // Sending goes to the transfer handler and receiving to the load handler.
    Button sendSaveButton{this, "sendSaveButton", &ProfileWin::transferSaveBtnClicked};
    Button receiveSaveButton{this, "receiveSaveButton", &ProfileWin::loadSaveBtnClicked};
    Button mailButton{this, "mailButton", &ProfileWin::mailBtnClicked};
    Button policyButton{this, "policyButton", &ProfileWin::licenseClicked};
    Button termsButton{this, "termsButton", &ProfileWin::ShowTerms_OnClick};

    std::vector<CommandBind> cmds;
    /// What the log-in button offers: to sign out when set, else to log in.
    bool _showsLoggedIn = false;
};
