#include "vocabulary/sound/TTSFasad.h"

#include "app/base/AnalyticsOutlet.h"
#include "app/base/Session.h"
#include "support/SceneTest.h"
#include "support/fakes/FakeTTSManager.h"
#include "support/fakes/Provide.h"

using testing::ElementsAre;

namespace {

/// Speaks through a fake device and notes whose callbacks ran.
class SpeechFacade : public SceneTest {
protected:
    void initialize() { Session::instance().startRoutine(TTSFasad::instance().Init()); }

    void speak(const QString& text)
    {
        TTSFasad::instance().Speak(text, [this, text] { completed << text; });
    }

    std::shared_ptr<FakeTTSManager> device = provideFake<FakeTTSManager>();
    QStringList completed;
};

} // namespace

TEST_F(SpeechFacade, EveryCallbackRunsOnceAlsoWhenInterrupted)
{
    speak("too early");
    initialize();
    speak("first");
    TTSFasad::instance().Speak("no callback");
    TTSFasad::instance().Speak("chained", [this] { speak("follow-up"); });
    speak("last");
    EXPECT_THAT(completed, ElementsAre("too early", "first", "follow-up"));

    runFor(3);
    EXPECT_THAT(completed, ElementsAre("too early", "first", "follow-up", "last"));
    EXPECT_THAT(device->spoken, ElementsAre("first", "no callback", "chained", "follow-up", "last"));
}

TEST_F(SpeechFacade, AMissingVoiceIsReportedAndCompletesAtOnce)
{
    std::vector<AnalyticsEvent> events;
    Analytics::outlet.fill([&](const AnalyticsEvent& event) { events.push_back(event); });
    device->hasVoice = false;
    initialize();
    speak("word");

    EXPECT_THAT(completed, ElementsAre("word"));
    EXPECT_TRUE(device->spoken.isEmpty());
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].Name, "TTS_lang_not_avelible");
    EXPECT_EQ(events[0].Params, (AnalyticsParams{{"lang", "en"}}));
}
