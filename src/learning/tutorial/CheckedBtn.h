#pragma once

#include "engine/ui/Controls.h"

/// A pill button that is either the suggested answer, filled, or the other one, outlined.
class CheckedBtn : public Component {
public:
    void setActive(bool act);
    void setText(const QString& str) { text.setText(str); }

    Button backImg{node()};
    bool isActive = false;

private:
    Label text = backImg.label();
};
