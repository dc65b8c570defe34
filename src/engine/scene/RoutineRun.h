#pragma once

#include "engine/scene/Routine.h"

/// The engine's record of one started routine.
struct RoutineRun {
    enum class Kind { Routine, TimedCall };

    RoutineRun(Routine routine, Kind kind);

    bool isOver() const { return _stopped; }
    /// Whether it will go on within `seconds` whatever else happens.
    bool isDueWithin(double seconds) const;
    void resume();
    void resumeIfDue();
    void suspend(std::coroutine_handle<> at, Wait wait);
    void stop();

    const Kind kind;

private:
    std::optional<Routine> _routine;
    std::coroutine_handle<> _resumePoint;
    std::function<bool()> _condition;
    double _suspendedAt = 0;
    double _dueAt = 0;
    bool _executing = false;
    bool _stopped = false;
};
