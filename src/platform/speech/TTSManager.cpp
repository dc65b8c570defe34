/*
 * Says one text at a time: the voice's thread synthesises a clip, the main thread plays it, and a
 * timer of the clip's length reports the end. The utterance's owner object ties these steps
 * together: while it exists the speech counts as going on, and dropping it cancels whatever is
 * pending. `Initialize` has to come first, with a language that is not empty, as that string
 * doubles as the initialised flag.
 */
#include "platform/speech/TTSManager.h"

#include "engine/core/Error.h"
#include "engine/scene/Owner.h"
#include "platform/PluginThread.h"
#include "platform/audio/AudioOutput.h"
#include "platform/speech/Voice.h"

namespace {

/// Synthesises on the voice's thread, plays the result and times its end by the clock.
class SynthesizedSpeech : public TTSManager {
public:
    void Initialize(double pitch, double speedrate, const QString& lang) override
    {
        _pitch = pitch;
        _rate = speedrate;
        _language = lang;
    }

    bool IsInitialized() const override { return !_language.isEmpty(); }

    bool IsLanguageAvailable(const QString& language) const override
    {
        requireInitialized();
        // Whether the voice is missing shows only once a text has been tried; until then English
        // counts as available.
        return language == "en" && !_voiceMissing;
    }

    void Speak(const QString& text, std::function<void()> completed) override
    {
        // Also throws when not initialised, before anything has changed.
        Stop();
        _utterance = std::make_unique<Owner>();
        const auto ready = onMainThread(_utterance->guard([this, completed](AudioClipPtr clip) { //
            play(clip, completed);
        }));
        // Pitch and rate are copied, so a later `Initialize` does not affect this text.
        _thread.run([text, ready, pitch = _pitch, rate = _rate, wanted = _utterance->lifetime()](Voice* voice) {
            if (wanted)
                ready(voice ? std::make_shared<AudioClip>(voice->synthesize(text, pitch, rate)) : AudioClipPtr());
        });
    }

    void Stop() override
    {
        if (IsSpeaking())
            AudioOutput::instance().stop(AudioChannel::Speech);
        _utterance.reset();
    }

    bool IsSpeaking() const override
    {
        requireInitialized();
        return _utterance != nullptr;
    }

private:
    void requireInitialized() const
    {
        if (!IsInitialized())
            throw Error("TTS not initialized.");
    }

    void play(const AudioClipPtr& clip, const std::function<void()>& completed)
    {
        _voiceMissing = !clip;
        if (clip)
            AudioOutput::instance().play(AudioChannel::Speech, clip, 1, 1);
        // A clip of 2.5 seconds completes 2.5 seconds after it starts; without a voice the delay
        // is 0.
        _utterance->callAfter(clip ? clip->length() : 0, [this, completed] {
            // Moved out first, so that `completed` finds nothing being said and may call `Speak`.
            // The local keeps the owner alive until the callback returns.
            const auto finished = std::move(_utterance);
            completed();
        });
    }

    double _pitch = 1;
    double _rate = 1;
    QString _language;
    bool _voiceMissing = false;
    PluginThread<Voice> _thread;
    /// Owns whatever is still to happen for the text being said.
    std::unique_ptr<Owner> _utterance;
};

} // namespace

std::shared_ptr<TTSManager> TTSManager::create()
{
    return std::make_shared<SynthesizedSpeech>();
}
