#pragma once

#include "home/map/buttons/IMapButton.h"

/// An exam on a map, with its stars and the words still to pass. A tap offers the difficulties once its lessons are
/// completed.
class ExamButton : public IMapButton {
public:
    ExamButton() : IMapButton(true) {}

    using IMapButton::SetData;
    void SetData(int number) override;
    void click() override;

private:
    bool areAllWordsSkipped(int lessonCount) const;
    void activate(int lessonCount);

    std::vector<Node> stars = Node(this, "stars").children();
};

/// An exam as a cell of the big map.
class SquerExamButton : public ExamButton {
private:
    void Awake() override { fitGridCell(); }
};

/// An exam as a row of the small map.
class LongExamButton : public ExamButton {
public:
    using ExamButton::SetData;
    void SetData(int number) override;

private:
    Label levelNameLabel{this, "levelNameLabel"};
    Label levelInfo{this, "levelInfo"};
};
