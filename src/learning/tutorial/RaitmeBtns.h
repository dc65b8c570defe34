#pragma once

#include "app/base/CommandDispatcher.h"
#include "learning/tutorial/CheckedBtn.h"
#include "ui/FiniteStateMachine.h"

#include <functional>

/// A card on the map that asks whether the learner likes the app and, if not, offers to write
/// to support.
class RaitmeBtns : public Component {
public:
    enum class eRaitmeBtnsState { RaitmeBtnsStart, RaitmeBtnsNotWery };

    /// For the map, whenever it becomes active. Hides the card once the question is answered.
    void active();
    /// Back to the first question.
    void dropState();
    void leftBtnClicked();
    void rightBtnClicked();

    /// Called once the learner has answered, so the map can close up the card's row at once.
    std::function<void()> answered;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void showStartState();
    void showNotWeryState();
    void setLocal();

    FiniteStateMachine<eRaitmeBtnsState> raitmeBtnsFSM;
    Label title{this, "title"};
    Child<CheckedBtn> leftBtn{this, "leftBtn"};
    Child<CheckedBtn> rightBtn{this, "rightBtn"};
    CommandBind changeLocalBind;
};
