#pragma once

#include "engine/scene/Component.h"

/// A decoration that sways down through its parent, and starts again from above.
class Snowflake : public Component {
private:
    void Start() override;
    void Update() override;
    void startAgain();

    Node back = node().parent();
    double speed = 100;
    double startX = 0;
    double time = 0;
};
