#pragma once

#include "engine/ui/Controls.h"

/// The row of one personal list: empty, being learned, or waiting for its repetition.
class SpecLessonElem : public Component {
public:
    /// Draws list `i`, counted from 0, as it is stored now.
    void setStatus(int i);
    void click();

private:
    void Awake() override;
    void setEmpty();
    void setRepeate();
    void setProgress(int wordCount);
    void setCategoryTitle();
    void showTime(double seconds);

    Label title{this, "title"};
    Label statusInfo{this, "statusInfo"};
    Image progressFiller{this, "progressFiller"};
    Label wordCountLabel{this, "wordCountLabel"};
    Node redCircleBack{this, "badge"};
    Label redCircleLabel{this, "badge/count"};
    Image statusIcon{this, "statusIcon"};
    Node timeBack{this, "timeBack"};
    Label timeLabel{this, "timeLabel"};
    Label timeValueLabel{this, "timeValueLabel"};
    int number = 0;
    int localNumber = 0;
};
