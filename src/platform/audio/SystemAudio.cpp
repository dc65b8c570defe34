/*
 * Implements the loudspeaker and the microphone as jobs for the sound card plug-in, which lives on
 * a thread of its own. Each method queues a job and returns at once, so calls take effect in the
 * order in which they were made. Jobs get a null card if the plug-in could not be loaded, and each
 * one deals with that. Answers and recorded sound are posted back to the main thread.
 */
#include "platform/PluginThread.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/SoundCard.h"

namespace {

/// Loudspeaker and microphone share one thread, so that a slow frame cannot make either stutter.
class AudioThread : public PluginThread<SoundCard> {
public:
    static std::shared_ptr<AudioThread> share()
    {
        // Held weakly, so the thread ends with the last object that uses it, and a later call
        // starts a new one.
        static std::weak_ptr<AudioThread> running;
        auto thread = running.lock();
        if (!thread)
            running = thread = std::make_shared<AudioThread>();
        return thread;
    }
};

/// Plays through the sound card; without one, clips go unheard.
class SystemAudioOutput : public AudioOutput {
public:
    void play(AudioChannel channel, AudioClipPtr clip, double volume, double pitch) override
    {
        _thread->run([=](SoundCard* card) {
            if (card)
                card->play(int(channel), clip->render(SoundCard::outputRate, volume, pitch));
        });
    }

    // An empty clip has a sample rate of 0 and renders to no samples, which silences the channel.
    // Being queued like a clip, it cannot overtake a play() that came before it.
    void stop(AudioChannel channel) override { play(channel, std::make_shared<AudioClip>(), 0, 1); }

private:
    std::shared_ptr<AudioThread> _thread = AudioThread::share();
};

/// Records through the sound card.
class SystemMicrophone : public Microphone {
public:
    // The desktop lets every program record.
    bool isPermitted() const override { return true; }
    void requestPermission() override {}

    void detect(std::function<void(bool)> done) override
    {
        // Without a card the answer is false, so `done` hears back in that case too.
        _thread->run([done](SoundCard* card) { onMainThread(done)(card && card->hasInput()); });
    }

    void start(std::function<void(Samples)> heard, std::function<void()> failed) override
    {
        _thread->run([heard, failed](SoundCard* card) {
            // A missing card and a refused start are reported alike. `heard` is wrapped because
            // the card calls it away from the main thread.
            if (!card || !card->startRecording(sampleRate, onMainThread(heard)))
                MainThread::post(failed);
        });
    }

    void stop() override
    {
        _thread->run([](SoundCard* card) {
            if (card)
                card->stopRecording();
        });
    }

private:
    std::shared_ptr<AudioThread> _thread = AudioThread::share();
};

} // namespace

std::shared_ptr<AudioOutput> AudioOutput::create()
{
    return std::make_shared<SystemAudioOutput>();
}

std::shared_ptr<Microphone> Microphone::create()
{
    return std::make_shared<SystemMicrophone>();
}
