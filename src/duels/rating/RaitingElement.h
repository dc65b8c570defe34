#pragma once

#include "storage/records/UserInfo.h"
#include "ui/Window.h"
#include "ui/tweens/AnimationController.h"

/// One row of either leaderboard.
class RaitingElement : public Component {
public:
    static Ref<RaitingElement> create(const Node& list);
    /// Seconds for a unit of distance, at time factor 1.
    static double animSpeed();

    /// A row of rating battles. `playerInfo` is the learner's entry in the same list; a tap on someone above it calls
    /// back.
    void setUserInfo(const UserInfo& user, const std::optional<UserInfo>& playerInfo, BtnCalback btnCalback);
    /// A row of the duel scores.
    void setUserInfoForOnlineRaiting(const UserInfo& user);
    /// Shows the learner's record as the settings have it.
    void setNewPvpValuesFromSave();

    /// Widens the row, or lets it shrink back.
    void setActive(bool t);
    /// Ends any earlier move.
    void moveTo(double x, double y, double speedCoeff, AnimEventDelegate del = {});
    void chatClicked();

    const UserInfo& user() const { return userInfo; }
    bool isOwn() const;

private:
    void setUserInfo(const UserInfo& user);
    void showRecord(int rightAnswers, GameType type);
    void setAction(BtnCalback action);
    void rowClicked();

    Label nameLabel{this, "playerName"};
    Label rankLabel{this, "learnedWords"};
    Label resultLabel{this, "resultCaption"};
    Label resultValueLabel{this, "result"};
    Label raitingValueLabel{this, "place"};
    Image backImage{this, "back"};
    Image avatarImg{this, "avatar"};
    Node starAnchor{this, "stars"};
    Button button{this, "rowButton", &RaitingElement::rowClicked};
    Image iconImg{this, "modeIcon"};
    Button chatBtn{this, "chatButton", &RaitingElement::chatClicked};
    UserInfo userInfo;
    bool isActive = false;
    BtnCalback _action;
    Tween _move;
    Tween _widening;
};
