#pragma once

#include <cstddef>
#include <optional>

/// What the server needs to know of a duel's rules: who acts in each state, and who has won.
namespace backend::duel {

/// The values of "state_type".
enum class State {
    FirstAttacks,
    SecondAttacks,
    FirstDefends,
    SecondDefends,
    SecondWon,
    FirstWon,
    AwaitingAcceptance,
    Declined,
    RatingUnanswered,
};

enum class Side { First, Second };

constexpr Side opposite(Side side)
{
    return side == Side::First ? Side::Second : Side::First;
}

/// Nobody once the battle is over.
constexpr std::optional<Side> sideToAct(State state)
{
    switch (state) {
    case State::FirstAttacks:
    case State::FirstDefends:
    case State::RatingUnanswered: return Side::First;
    case State::SecondAttacks:
    case State::SecondDefends:
    case State::AwaitingAcceptance: return Side::Second;
    default: return std::nullopt;
    }
}

constexpr std::optional<Side> winner(State state)
{
    if (state == State::FirstWon)
        return Side::First;
    if (state == State::SecondWon)
        return Side::Second;
    return std::nullopt;
}

/// The "type" of the event that tells a side of this state. Without one the app refreshes the duel quietly.
constexpr const char* eventType(State state, Side side)
{
    if (winner(state))
        return winner(state) == side ? "you_win" : "you_lose";
    if (sideToAct(state) != side)
        return nullptr;
    return state == State::AwaitingAcceptance ? "waiting_4_accept" : "your_turn";
}

/// A duel's record marks each of a side's moves; these are the marks that the server tells apart.
inline constexpr int markedMoves = 6;
inline constexpr int won = 1;
inline constexpr int lost = 2;
inline constexpr int awaitsDefence = 4;

/// No duel's record is longer than this. One in which every cell holds twenty answers of both players, the most that
/// a defence asks, and each move of a long duel brought twenty to a tower, with names and numbers as long as they can
/// be written, takes two thirds of it; the rules ask six at a time.
inline constexpr std::size_t longestRecord = 384 * 1024;

/// No duel brings more points than this.
inline constexpr int highestScore = 10'000;

} // namespace backend::duel
