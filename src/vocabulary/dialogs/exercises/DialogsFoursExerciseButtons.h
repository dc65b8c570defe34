#pragma once

#include "engine/ui/Controls.h"

using ExerciseFourthBtnDelegate = std::function<void(const QString& word, int id)>;

/// Anchored positions for buttons of these widths and this height, in rows. All rows but the last are justified.
std::vector<Vec2> layOutWordButtons(const std::vector<double>& widths, double height, double panelWidth);

/// The answer panel of the fourth exercise: the words of a line as buttons.
class DialogsFoursExerciseButtons : public Component {
public:
    /// Ids count the buttons in the order they are added.
    void addBtn(const QString& word, ExerciseFourthBtnDelegate action);
    /// Shuffles the buttons, lays them out and fits the panel around them.
    void fillRandomly();
    void removeBtn(int id);
    void clearBtns();
    void setBtnColor(int id, Color c) { btns.at(id).setColor(c); }
    void dropBtnsColor();
    int btnsCount() const { return int(btns.size()); }

private:
    Node rt{this, "words"};
    std::map<int, Button> btns;
};
