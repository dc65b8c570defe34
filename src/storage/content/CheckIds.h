#pragma once

#include "engine/scene/Component.h"

/// A development aid: put into the scene, it logs the word ids on which content and word history disagree.
class CheckIds : public Component {
public:
    /// Lists every content id, and reports each one without a history to the server's log.
    static void Check();
    /// Lists the history ids that belong to no word.
    static void Check2();

private:
    void Start() override;
};
