#pragma once

#include "engine/core/DateTime.h"
#include "engine/ui/Controls.h"

/// A row of the dialogs window. Rows are listed by their latest change, then by ascending priority.
class IDialogsItem : public Component {
public:
    virtual void updateData() {}

    DateTime lastChange;
    int sortPriority = 0;
};
