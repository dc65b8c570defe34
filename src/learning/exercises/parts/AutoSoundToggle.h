#pragma once

#include "engine/ui/Controls.h"

/// Behind the `AutoSoundButton` piece: switches whether the exercises pronounce words unasked.
class AutoSoundToggle : public Component {
public:
    /// Shows the stored setting.
    void setAutoSoundBtn();

private:
    void Awake() override;
    void autoSoundOffClicked();

    Image autoSoundOffImage{this, "icon"};
};
