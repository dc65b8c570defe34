#pragma once

#include "engine/ui/Controls.h"

struct Question;

/// Pronounces a word while a highlight walks through the letters of a label.
class WordHighlight : private Owner {
public:
    explicit WordHighlight(Label label) : _label(std::move(label)) {}

    /// Does nothing while the highlight still runs.
    void play(const Question& word);
    /// For when the label is about to get another text.
    void stop() { _running.stop(); }

private:
    bool isWordAnimation() const { return _running.isRunning(); }

    Label _label;
    RoutineHandle _running;
};
