#pragma once

#include "ui/WinManager.h"

/// A full-height bar that first fills with its own colour, then with red up to its share of errors.
class RowLineRedProgress : public Component {
public:
    static Ref<RowLineRedProgress> createRowLine(const Node& holder);
    void setWidth(int width) const;
    void setBackColor(Color color) { backColor = color; }
    void setProgress(double p) const;
    void prepareTwoStepAnim() const;
    void setProgressTwoStepAnim(double p);

private:
    void fillWithRed(double p);
    Vec2 fillSize(double p) const { return {node().width(), node().height() * p}; }

    Image backImg{node()};
    Image progressImg{this, "progress"};
    Color backColor = WinManager::greenColor;
};
