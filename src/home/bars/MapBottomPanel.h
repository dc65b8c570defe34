#pragma once

#include "app/base/ServerError.h"
#include "engine/ui/Controls.h"
#include "ui/WindowType.h"

/// The bar under the map, which leads to the rest of the app. It counts unread chats and the words in personal lists.
class MapBottomPanel : public Component {
public:
    /// The main window has been activated.
    void active();

    void ChallengeBtnClicked();
    void RaitingBtnClicked();
    void ProfileBtnClicked() { open(WindowType::WindowTypeProfile); }
    void DialogsBtnClicked() { open(WindowType::DialogsWin); }
    void TranslatorBtnClicked() { open(WindowType::WindowTypeTranslator); }
    void SpecLessonBtnClicked() { open(WindowType::WindowTypeSpecLessons); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void listenToChat();
    static void open(WindowType window);
    void showUnreadSenders(const std::vector<int>& ids, WWWError error);

    /// Opens a window where the learner meets other players, once they have a name, an avatar and a server user.
    void firstTryPVP(WindowType destination);
    void chooseAvatar(WindowType destination);
    static Routine enterAsPlayer(WindowType destination);

    Button specLessonBtn{this, "listsButton", &MapBottomPanel::SpecLessonBtnClicked};
    Button dialogsBtn{this, "dialogsButton", &MapBottomPanel::DialogsBtnClicked};
    Button translatorBtn{this, "translatorButton", &MapBottomPanel::TranslatorBtnClicked};
    Button challengeBtn{this, "duelsButton", &MapBottomPanel::ChallengeBtnClicked};
    Button raitingBtn{this, "ratingButton", &MapBottomPanel::RaitingBtnClicked};
    Button profileBtn{this, "profileButton", &MapBottomPanel::ProfileBtnClicked};
    Node radCircleSpecLesson{this, "listsButton/badge"};
    /// Chats are reached through the duels.
    Node radCircleDialogs{this, "duelsButton/badge"};
};
