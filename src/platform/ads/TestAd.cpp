/*
 * Shows a page from a prefab that plays a timed bar and reports its progress through the listener
 * it was given.
 */
#include "platform/ads/TestAd.h"

#include "engine/core/Clock.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Templates.h"

REGISTER_COMPONENT(TestAd);

Ref<TestAd> TestAd::open(const QString& heading, const QString& text, AdShowListener listener)
{
    const auto ad = Templates::instantiate<TestAd>("Prefabs/Developer/TestAd", Screen::overlay());
    ad->title.setText(heading);
    ad->details.setText(text);
    // Stays hidden unless play() is called, as a page may be opened just to show text.
    ad->progress.setActive(false);
    ad->_listener = std::move(listener);
    return ad;
}

void TestAd::play(bool rewarded)
{
    startRoutine(run(rewarded));
}

void TestAd::close()
{
    stopAllRoutines();
    destroy();
    // Emptying the callback first means that a second close reports nothing.
    if (const auto closed = std::exchange(_listener.closed, nullptr))
        closed(_watchedToEnd);
}

Routine TestAd::run(bool rewarded)
{
    constexpr double lengthSeconds = 3;
    for (const AdMoment moment : {AdMoment::Opened, AdMoment::Impression, AdMoment::Paid})
        _listener.happened(moment);
    progress.setActive(true);
    for (double elapsed = 0; elapsed < lengthSeconds; elapsed += Clock::deltaTime()) {
        progress.setFill(elapsed / lengthSeconds);
        co_await nextFrame();
    }
    // The loop ends before it draws a full bar: its last fill is below 1.
    progress.setFill(1);
    // Set ahead of the reward, so that closing the page from within that callback already counts
    // as watched.
    _watchedToEnd = true;
    if (rewarded)
        _listener.happened(AdMoment::RewardEarned);
}

void TestAd::click()
{
    _listener.happened(AdMoment::Clicked);
}
