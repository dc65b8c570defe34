/*
 * A button that knows its step and lesson and hands a tap to a callback with the step's type. The
 * owner sets type, level and callback first, then calls setState again whenever progress changes.
 */
#pragma once

#include "engine/ui/Controls.h"
#include "storage/records/GameType.h"

class GameStepInfo;

using GameBtnClicked = std::function<void(GameType)>;

/// The button of one step on the lesson screen, with the step's progress.
class GameStepBtn : public Component {
public:
    void setType(GameType newType);
    GameType getType() const { return type; }
    void setLevel(int lesson) { level = lesson; }
    void setDelegate(GameBtnClicked callback) { gameBtnClicked = std::move(callback); }
    // Reads the current type and level, so both must be set beforehand.
    void setState(const GameStepInfo& gsi);
    void click();

private:
    void Awake() override;

    Image typeImg{this, "typeImg"};
    Label btnLabel{this, "btnLabel"};
    Label statusLabel{this, "statusLabel"};
    Node completedIcon{this, "completedIcon"};
    Label repeateLabel{this, "repeateLabel"};
    // May be empty, in which case a click does nothing.
    GameBtnClicked gameBtnClicked;
    GameType type = GameType::GameTypeLearn;
    int level = 0;
};
