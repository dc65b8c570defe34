#pragma once

#include "engine/ui/Controls.h"

struct LessonProgres;
struct Level;

/// A lesson or an exam on a map. It is refilled as the pages turn, and its node is named after what it shows:
/// "lesson7", "exam5".
class IMapButton : public Component {
public:
    /// The side of a cell in the big map's grid.
    static double size();

    /// Reads all that it shows.
    virtual void SetData(int number) = 0;
    /// For a lesson whose records are at hand.
    virtual void SetData(const Level& level, const LessonProgres& progress, int firstOpenedLevel);
    virtual void click() = 0;
    /// Whether it shows the time left to a repetition, which goes stale by the minute.
    virtual bool showsCountdown() const { return false; }
    /// Takes its place in the big map's grid.
    void setPos(int index, bool ratemeShowed);
    /// Moves to the grid cell `posI`, lower while the rate-me slot shows.
    virtual void updatePos(bool ratemeShowed);

    const bool isExam;
    int levelNumber = 0;
    /// The index in the big map's grid.
    int posI = 0;

protected:
    explicit IMapButton(bool isExam);

    void setNumber(int number);
    /// Sizes it as a cell of the grid.
    void fitGridCell() const;
    /// The words that are left to repeat or to pass.
    void showWordsLeft(bool shown, int count) const;

    Button btn{node()};
    /// The round ground of the number or icon.
    Image infoBack{this, "infoBack"};
    Image stateIcon{this, "stateIcon"};

private:
    Node repeateIcon{this, "repeateIcon"};
    Label repeateLabel{this, "repeateIcon/count"};
};
