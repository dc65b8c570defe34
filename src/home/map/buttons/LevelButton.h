#pragma once

#include "home/map/buttons/IMapButton.h"
#include "home/map/buttons/PlanLabel.h"

/// A lesson on a map. A tap leads, after at most one question, into the lesson or its repetition.
class LevelButton : public IMapButton {
public:
    LevelButton() : IMapButton(false) {}

    void SetData(int number) final;
    void SetData(const Level& level, const LessonProgres& progress, int firstOpenedLevel) final;
    void click() final;
    bool showsCountdown() const final { return _showsCountdown; }

protected:
    virtual void show(const Level& level, const LessonProgres& progress) = 0;

    void showPlan(const std::optional<PlanLabel>& plan) const;
    /// The share of the lesson's six stars.
    static double starShare(const LessonProgres& progress);
    /// One tick for a completed lesson and two for a repeated one; else empty.
    static QString tickOf(const LessonProgres& progress);
    /// The sprite of the rank that the lesson awards; else empty.
    static QString rankOf(const Level& level);

private:
    void ChoiseLevelMode();
    void askToChangeCourse();
    void askToRunAhead();
    static void startLevel(int lesson);

    Image scheduleBack{this, "scheduleBack"};
    Label scheduleLabel{this, "scheduleLabel"};
    bool _showsCountdown = false;
};
