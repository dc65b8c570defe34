#pragma once

class Window;

/// The duel windows' view of their tutorial series.
namespace DuelTutorial {

/// The steps that a duel window shows or reacts to; the others follow by themselves.
enum class Step {
    Welcome = 1,
    FindOpponent = 3,
    SendChallenge = 4,
    ChallengeSent = 5,
    OpenDuel = 6,
    ExplainBoard = 7,
    Defend = 10,
    Attack = 11,
};

bool hasBegun();
bool isAt(Step step);
bool hasReached(Step step);
bool isComplete();
void show(Step step, Window* over);

} // namespace DuelTutorial
