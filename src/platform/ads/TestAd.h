#pragma once

#include "engine/ui/Controls.h"
#include "platform/ads/AdNetwork.h"

/// What the stand-in networks show in place of an ad: a page over everything else, which can be closed at any time.
class TestAd : public Component {
public:
    static Ref<TestAd> open(const QString& heading, const QString& text, AdShowListener listener);

    /// Runs its course like a video; only then does closing count as having watched it.
    void play(bool rewarded);
    void close();

private:
    Routine run(bool rewarded);
    void click();

    Label title{this, "title"};
    Label details{this, "details"};
    Image progress{this, "progress"};
    Button banner{this, "banner", &TestAd::click};
    Button closeButton{this, "closeAd", &TestAd::close};
    AdShowListener _listener;
    bool _watchedToEnd = false;
};
