#pragma once

#include "engine/ui/Controls.h"

class WordSortElem;
using WordSortElemClicked = std::function<void(Ref<WordSortElem>)>;

enum class WordSortElemState {
    White,
    /// Selected, and waiting for its translation.
    Clicked,
    /// Paired.
    Choisen,
    /// Marked as known, and so paired from the start.
    Skiped,
    Wrong,
};

/// One word in either column of the matching-pairs exercise.
class WordSortElem : public Component {
public:
    void setDel(WordSortElemClicked action) { del = std::move(action); }
    /// Does nothing once the element is locked.
    void setState(WordSortElemState newState);
    WordSortElemState state() const { return _state; }
    /// Whether it is part of a finished pair, and locked for good.
    bool choisen() const { return _state == WordSortElemState::Choisen || _state == WordSortElemState::Skiped; }

    Button btn{node()};
    Label wordText{this, "label"};
    Image audioLogo{this, "audioLogo"};
    QString questionId;
    /// Its row.
    int n = 0;

private:
    void Awake() override;
    void clicked();

    WordSortElemClicked del;
    WordSortElemState _state = WordSortElemState::White;
};
