/*
 * Joins the real synthesiser and recogniser through fakes: a spoken text's clip is taken from the
 * fake loudspeaker, then given to the fake microphone. Callbacks are collected in two lists that
 * the tests compare. Waiting for background work and then running frames lets results from the
 * workers come through, which is why nearly every step goes through settle.
 */
#include "platform/speech/SpeechRecognizer.h"
#include "platform/speech/TTSManager.h"
#include "support/BackgroundWait.h"
#include "support/SceneTest.h"
#include "support/fakes/FakeAudioOutput.h"
#include "support/fakes/FakeMicrophone.h"
#include "support/fakes/Provide.h"

using testing::ElementsAre;

namespace {

/// The real synthesiser and the real recogniser, between a fake loudspeaker and a fake microphone.
class Speech : public SceneTest {
protected:
    Speech()
    {
        voice.Initialize(0.9, 0.93, "en");
        // Partial results have a list of their own, so the order of the other events can be
        // compared exactly.
        recognizer.listener.onPartialResult = [this](const QString& text) { partials << text; };
        recognizer.listener.onEndOfSpeech = [this] { events << "end"; };
        recognizer.listener.onFinalResult = [this](const QString& text) { events << "final: " + text; };
        recognizer.listener.onError = [this](const QString&) { events << "error"; };
    }

    void settle(double seconds = frame)
    {
        waitForBackgroundWork();
        runFor(seconds);
    }

    AudioClipPtr synthesize(const QString& text)
    {
        voice.Speak(text, [] {});
        settle();
        // Needs a text that makes a sound, since back() requires at least one played clip.
        return speaker->played.back().clip;
    }

    /// Says `text` into the microphone of a quiet room, and waits for the outcome.
    void say(const QString& text)
    {
        constexpr int piece = Microphone::sampleRate / 10;
        Samples sound = synthesize(text)->render(Microphone::sampleRate, 0.7, 1);
        // The word gets half a second of quiet before it and 1.2 seconds after it; the noise added
        // below covers these pauses as well.
        sound.insert(sound.begin(), 5 * piece, 0);
        sound.resize(sound.size() + 12 * piece);
        for (std::int16_t& sample : sound)
            sample += std::int16_t(Random::range(-50, 50));
        for (auto first = sound.begin(); sound.end() - first >= piece; first += piece) {
            microphone->hear({first, first + piece});
            settle(0.1);
        }
        settle();
    }

    // The fakes are declared, and so provided, before the synthesiser and recogniser are fetched.
    std::shared_ptr<FakeAudioOutput> speaker = provideFake<FakeAudioOutput>();
    std::shared_ptr<FakeMicrophone> microphone = provideFake<FakeMicrophone>();
    TTSManager& voice = TTSManager::instance();
    SpeechRecognizer& recognizer = SpeechRecognizer::instance();
    QStringList partials;
    QStringList events;
};

} // namespace

TEST_F(Speech, AWordIsReallySpokenAndEndsWithItsSound)
{
    int completions = 0;
    // Adds 100 so that a completion of the interrupted text would show up in the count, which must
    // end at exactly 1.
    voice.Speak("interrupted", [&] { completions += 100; });
    voice.Speak("café", [&] { ++completions; });
    // Synthesis happens in the background, so nothing has played yet; only the second text ever
    // does.
    EXPECT_TRUE(speaker->played.empty());
    settle();

    ASSERT_EQ(speaker->played.size(), 1);
    const AudioClip& clip = *speaker->played[0].clip;
    EXPECT_GT(std::ranges::max(clip.samples), 3000);
    // Stops just short of the clip's end, then passes it, to show that completion waits for the
    // sound.
    runFor(clip.length() - 0.1);
    EXPECT_EQ(completions, 0);
    runFor(0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(voice.IsSpeaking());
}

TEST_F(Speech, TextsThatCannotBeSaidStillComplete)
{
    // Nothing, bare punctuation and Cyrillic with an emoji give the English voice nothing to say.
    // Completion must come all the same, or a caller waiting for it would be stuck.
    for (const QString text : {"", " ?! ", "яблоко 🍎"}) {
        bool completed = false;
        voice.Speak(text, [&] { completed = true; });
        settle(0.1);
        EXPECT_TRUE(completed) << text.toStdString();
    }
}

TEST_F(Speech, CompletesOnTheRealSoundCardWhetherOrNotItHasADevice)
{
    // Replaces the fake loudspeaker for this test, so completion depends on the real output.
    AudioOutput::provide(AudioOutput::create());
    bool completed = false;
    voice.Speak("", [&] { completed = true; });
    settle();
    settle();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(log.contains("Plugin"));
}

TEST_F(Speech, RecognizerAcceptsTheRightWordAndRejectsAWrongOne)
{
    recognizer.startRecording("en", {"Ice-cream"});
    say("ice cream");
    // The result uses the caller's spelling, not the spoken form "ice cream", and is reported as a
    // partial just once.
    EXPECT_THAT(partials, ElementsAre("Ice-cream"));
    EXPECT_FALSE(microphone->isOpen());

    // With only "teacher" to choose from, "window" ends in an empty final result rather than an
    // error.
    recognizer.startRecording("en", {"teacher"});
    say("window");
    // A made-up word in the list must not keep the others from being recognised.
    recognizer.startRecording("en", {"teacher", "window", "zzyxq", "water"});
    say("window");
    EXPECT_THAT(events, ElementsAre("end", "final: Ice-cream", "end", "final: ", "end", "final: window"));
}

TEST_F(Speech, RecognizerTakesDictation)
{
    // Without a word list the recogniser takes free speech, and partial results arrive as the
    // sentence grows.
    recognizer.startRecording("en");
    say("where is the train station");
    EXPECT_THAT(events, ElementsAre("end", "final: where is the train station"));
    EXPECT_GT(partials.size(), 1);
}

TEST_F(Speech, RecognizerReportsSilenceAnUnknownLanguageAndAMissingMicrophone)
{
    recognizer.startRecording("en", {"water"});
    // No sound is fed in for seven seconds, so the recogniser gives up with an error in place of a
    // final result.
    settle(7);
    settle();
    EXPECT_THAT(events, ElementsAre("end", "error"));

    recognizer.startRecording("ru");
    settle();
    microphone->present = false;
    recognizer.startRecording("en", {"water"});
    recognizer.requestAccess();
    settle();
    // The three errors belong to the silence, the unknown language and the missing microphone. The
    // last two come without an end event, and requestAccess adds nothing to the list.
    EXPECT_THAT(events, ElementsAre("end", "error", "error", "error"));
    EXPECT_EQ(recognizer.authorizationStatus(), AuthorizationStatus::Restricted);
    EXPECT_FALSE(recognizer.isRecording());
}
