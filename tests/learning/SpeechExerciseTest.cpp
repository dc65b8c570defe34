/*
 * Plays the spoken-answer exercise end to end: text is synthesised, its clip is fed to the fake
 * microphone in small pieces, and the outcome is read from the exercise's engine and from the
 * screen. The fixture starts the app with the real speech services in place, and each spoken
 * answer begins with a tap on the button. Background work is awaited after every piece, so that
 * recognition keeps pace with the app's time.
 */
#include "engine/core/Random.h"
#include "engine/ui/Controls.h"
#include "platform/audio/Microphone.h"
#include "platform/speech/SpeechRecognizer.h"
#include "platform/speech/TTSManager.h"
#include "support/AppTest.h"
#include "support/BackgroundWait.h"
#include "support/SeriesStarter.h"
#include "support/fakes/FakeAudioOutput.h"
#include "support/fakes/FakeMicrophone.h"

namespace {

/// The speech exercise with the real recogniser, hearing the real synthesiser through a fake microphone.
class SpeechExercise : public AppTest {
protected:
    SpeechExercise()
    {
        // Set ahead of startAsReturningLearner, so that the hook is in place by the time the app
        // starts.
        app.beforeStart = [] {
            SpeechRecognizer::provide(SpeechRecognizer::create());
            TTSManager::provide(TTSManager::create());
        };
        startAsReturningLearner();
        word = SeriesStarter::courseWord("window");
    }

    /// Speaks `text` into a quiet room's microphone, a tenth of a second at a time.
    void say(const QString& text)
    {
        TTSManager::instance().Initialize(0.9, 0.93, "en");
        TTSManager::instance().Speak(text, [] {});
        waitForBackgroundWork();
        app.step();
        constexpr int piece = Microphone::sampleRate / 10;
        Samples sound = app.device.audio->played.back().clip->render(Microphone::sampleRate, 0.7, 1);
        // Half a second of quiet goes before the word and 1.2 seconds after it, so that the word
        // is followed by a pause.
        sound.insert(sound.begin(), 5 * piece, 0);
        sound.resize(sound.size() + 12 * piece);
        // The noise is added after the padding, so the pauses carry it too and are never digital
        // silence throughout.
        for (std::int16_t& sample : sound)
            sample += std::int16_t(Random::range(-50, 50));
        // Only whole pieces are sent; a remainder shorter than a tenth of a second is dropped.
        for (auto first = sound.begin(); sound.end() - first >= piece; first += piece) {
            app.device.microphone->hear({first, first + piece});
            waitForBackgroundWork();
            app.runFor(0.1);
        }
        waitForBackgroundWork();
        app.settle();
    }

    void speak(const QString& text)
    {
        app.tap("speakButton");
        // Speaking waits until recording is on, or the start of the sound would be lost.
        app.runUntil([] { return SpeechRecognizer::instance().isRecording(); });
        say(text);
        app.runUntil([] { return !SpeechRecognizer::instance().isRecording(); });
        app.settle();
    }

    Question word;
};

} // namespace

TEST_F(SpeechExercise, AcceptsTheRightWordAndAsksAgainAfterAWrongOne)
{
    const auto engine = SeriesStarter::speech({word, word});
    app.settle();

    speak("teacher");
    // A wrong word records no answer and leaves the same question open, so "window" is still
    // expected next.
    EXPECT_TRUE(engine->answers.empty());
    EXPECT_TRUE(app.seesText(localize("str_not_accurate_pronunciation")));
    app.tap("TopInfoPopup/body");

    speak("window");
    app.waitFor("AnswerResultPopup");
    ASSERT_EQ(engine->answers.size(), 1);
    EXPECT_TRUE(engine->answers[0].isRight());
}

TEST_F(SpeechExercise, WithoutAMicrophoneTheButtonIsOffAndSaysWhy)
{
    app.device.microphone->present = false;
    SeriesStarter::speech({word});
    app.settle();
    app.tap("speakButton");
    app.runFor(0.5);
    EXPECT_FALSE(SpeechRecognizer::instance().isRecording());
    EXPECT_FALSE(Button(app.find("speakButton")).isInteractable());
    EXPECT_TRUE(app.sees("unavailableNote"));
}
