/*
 * Fills and moves one leaderboard row. Both public fillers first run the private setUserInfo,
 * which stores the record and draws what the two lists share, then add their own result, place and
 * tap behaviour. The stored record decides isOwn, and through it the colours, the chat button and
 * whose halo and exam stars are shown. Moves and widening are tweens held in fields, so that a new
 * one can replace the one before.
 */
#include "duels/rating/RaitingElement.h"

#include "duels/PVPController.h"
#include "home/profile/ProfileWin.h"

#include "duels/chat/Chat.h"
#include "duels/favorites/PlayerLook.h"
#include "duels/rating/ChangeRaitingType.h"
#include "storage/DBBehaviour.h"
#include "ui/ImageUtils.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "ui/tweens/Animations.h"

REGISTER_COMPONENT(RaitingElement);

namespace {

constexpr int questionsInRecord = 10;
constexpr double secondsAcrossCanvas = 0.6;
constexpr double modeIconScale = 0.7;
constexpr Vec2 usualInsets{24, 24};
constexpr Vec2 widenedInsets{14, 14};

} // namespace

Ref<RaitingElement> RaitingElement::create(const Node& list)
{
    return Templates::instantiate<RaitingElement>("Prefabs/elements/RaitingElem", list);
}

double RaitingElement::animSpeed()
{
    // A move across the full canvas width takes 0.6 s, whatever the width.
    return secondsAcrossCanvas / WinManager::convasSize().x;
}

bool RaitingElement::isOwn() const
{
    return userInfo.serverId == sw().getServerId();
}

void RaitingElement::setUserInfo(const UserInfo& user)
{
    // Must come first: isOwn compares this record's server id, and the lines below depend on the
    // answer.
    userInfo = user;
    nameLabel.setText(user.playerName);
    rankLabel.setText(user.learned_words != 0 ? localize("str_learned_words", user.learned_words) : QString());
    showAvatar(avatarImg, user.userAvatar, isOwn() ? sw().getOreolId() : user.OreolId);
    ProfileWin::createStars(isOwn() ? examWorker().getCompletedExamesCount() : user.examCount, starAnchor);
    chatBtn.setActive(!isOwn());
    node().set("own", isOwn());
    if (isOwn()) {
        backImage.setColor(WinManager::blueColor);
        for (const Label& label : {nameLabel, rankLabel, raitingValueLabel})
            label.setColor(Color::black());
        iconImg.setColor(WinManager::blueColor);
        button.setColor(Color::white());
    }
}

void RaitingElement::setUserInfo(const UserInfo& user, const std::optional<UserInfo>& playerInfo, BtnCalback btnCalback)
{
    setUserInfo(user);
    showRecord(user.pvpRightAnswersCount, user.raitingPvpType);
    raitingValueLabel.setNumber(user.raitingOfflinePos);
    resultValueLabel.setColor(WinManager::darkBlueColor);
    if (!playerInfo) {
        Window::dontActiveBtn(button);
    } else if (isOwn()) {
        resultValueLabel.setColor(Color::white());
        setAction(ChangeRaitingType::push);
    } else {
        if (user.pvpRightAnswersCount == questionsInRecord)
            resultValueLabel.setColor(WinManager::redColor);
        // A smaller number is a higher place: with the learner at 8, the row at 5 gets the
        // callback and the row at 9 gets none, which leaves its button off.
        setAction(user.raitingOfflinePos < playerInfo->raitingOfflinePos ? std::move(btnCalback) : nullptr);
    }
}

void RaitingElement::setUserInfoForOnlineRaiting(const UserInfo& user)
{
    setUserInfo(user);
    button.setActive(false);
    resultLabel.setText(localize("str_challenges_score"));
    resultValueLabel.setNumber(user.raitingOnlinePvp);
    raitingValueLabel.setNumber(user.raitingOnlinePvpPos);
}

void RaitingElement::setNewPvpValuesFromSave()
{
    // Changes labels and icon alone; user() still returns the record given at the last fill.
    showRecord(sw().getPvpRightAnswersCoint(), sw().getRaitingPvpType());
}

void RaitingElement::showRecord(int rightAnswers, GameType type)
{
    resultValueLabel.setText(formatText("{0}/{1}", rightAnswers, questionsInRecord));
    Utils::SetSpriteToImage(iconImg, PVPController::getGameTypeIconName(type), modeIconScale);
}

void RaitingElement::setAction(BtnCalback action)
{
    _action = std::move(action);
    button.setInteractable(bool(_action));
}

void RaitingElement::rowClicked()
{
    if (_action)
        _action();
}

void RaitingElement::setActive(bool t)
{
    // Repeating the present state changes nothing, so a running tween is not restarted.
    if (std::exchange(isActive, t) == t)
        return;
    constexpr double time = AnimationController::animTime;
    AnimationController::instance().RemoveNoFinish(_widening);
    _widening = animate<SidesPosAnimation>(this, node(), time, t ? usualInsets : widenedInsets,
                                           t ? widenedInsets : usualInsets);
    // Widening waits one animTime before it starts, shrinking begins at once.
    _widening->setTimeOut(t ? time : 0);
}

void RaitingElement::moveTo(double x, double y, double speedCoeff, AnimEventDelegate del)
{
    const Vec2 from = node().anchoredPosition();
    const Vec2 to{x, y};
    AnimationController::instance().RemoveNoFinish(_move);
    // The time grows with the distance: on a canvas 1000 wide, 500 units at factor 1 take 0.3 s,
    // at 0.1 a tenth of that.
    _move = animate<PosAnimation>(this, node(), animSpeed() * speedCoeff * (to - from).length(), from, to);
    _move->setEndDel(std::move(del));
}

void RaitingElement::chatClicked()
{
    Chat::open(userInfo.serverId, userInfo.playerName, 0);
}
