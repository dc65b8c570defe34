#pragma once

#include "engine/ui/Controls.h"

/// Lists the newest log lines while it is shown, and follows them unless it has been scrolled back.
class LogViewer : public Component {
private:
    void Update() override;

    ScrollView scroll{this, "logScroll"};
    Node lines{this, "logLines"};
    int _lastShown = 0;
};
