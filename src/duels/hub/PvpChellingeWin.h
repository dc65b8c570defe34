#pragma once

#include "duels/ChallengePtr.h"
#include "ui/Window.h"

class CurrentChallengeCell;

/// The duel hub: the ways to start a duel, over the running and the recently finished ones.
class PvpChellingeWin : public Window {
public:
    void active() override;
    bool allowsServerMessage(ServMessType type) const override { return type != ServMessType::PVPEvent; }
    bool isDuelWindow() const override { return true; }

    // Where the tutorial points.
    Vec2 getRndBtnPosition() const { return rndBtn.worldPosition(); }
    Vec2 getRndBtnSize() const { return rndBtn.size(); }
    /// On the first duel in which the bot waits for the learner; the origin when there is none.
    Vec2 getBotChellengeBtnPosition() const;

private:
    void RandomClicked();
    void byIdBtnClicked();
    void friendsBtnClicked();
    void RaitingClicked();

    void rowClicked(const ChallengesInfo& duel);
    void ChallengesClick(int challengeId);
    void ChallengesAcceptClick(int challengeId);
    void ChallengesShowResultClick(int challengeId);

    void rebuildLists();
    void addRows(const std::vector<ChallengePtr>& duels, double offset);
    void showUnreadChats(const std::vector<int>& senders);
    void showTutorial();

    Button backButton{this, "backButton", &Window::backClicked};
    Button raitingButton{this, "raitingButton", &PvpChellingeWin::RaitingClicked};
    Button rndBtn{this, "randomButton", &PvpChellingeWin::RandomClicked};
    Button byIdButton{this, "byIdButton", &PvpChellingeWin::byIdBtnClicked};
    Button favoritesButton{this, "favoritesButton", &PvpChellingeWin::friendsBtnClicked};
    Node redCircleFavoritsImg{this, "favoritesBadge"};
    Label redCircleFavoritsLabel{this, "favoritesBadge/count"};
    ScrollView scroll{this, "scroll"};
    Label currentLabel{this, "currentLabel"};
    Label noCurrentLabel{this, "noCurrentLabel"};
    Label pastLabel{this, "pastLabel"};
    Node emptyState{this, "emptyState"};
    std::vector<Ref<CurrentChallengeCell>> challengesListElems;
};
