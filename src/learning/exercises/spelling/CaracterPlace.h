#pragma once

#include "engine/ui/Controls.h"

/// One slot of the answer row in a spelling exercise.
class CaracterPlace : public Component {
public:
    void setCharacterVisible(bool visible) { text.setActive(visible); }
    /// Outlines the slot that the next letter goes into.
    void setCurrent(bool current) { node().set("current", current); }
    void setMarkedWrong(bool wrong) { node().set("wrong", wrong); }
    bool isMarkedWrong() const { return node().get("wrong").toBool(); }

    Label text{this, "label"};
};
