#pragma once

#include "engine/ui/Controls.h"

/// The tab of one exercise in the dialog window.
class DialogExerciseState : public Component {
public:
    void setState(const QString& dialogId, int exercise, bool current);

    Button back{node()};

private:
    Label exNumber{this, "label"};
    Node complitedIcon{this, "complitedIcon"};
};
