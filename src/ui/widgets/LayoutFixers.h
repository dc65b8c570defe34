#pragma once

#include "engine/scene/Component.h"

/// Once, after its first frame, makes its node the template's `percent` of the parent's width.
class WidthPercent : public Component {
private:
    void Start() override;
};

/// Once, after its first frame, centres its node at the template's `maxWidth` when the parent, less a `borderShift`
/// on each side, is wider than that.
class MaxWidthLayout : public Component {
private:
    void Start() override;
};
