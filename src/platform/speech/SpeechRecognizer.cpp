/*
 * Carries a recording from start to result across two threads. The main thread owns the current
 * take and passes the microphone's samples to the decoder's thread, whose progress comes back to
 * the main thread. Silence after speech, or a time limit, stops the recording; the decoder then
 * reads everything once more and `finish` reports it. Callbacks are guarded by the take, so
 * dropping it silences what is still under way. The work relies on the decoder's jobs running in
 * the order they were queued.
 */
#include "platform/speech/SpeechRecognizer.h"

#include "engine/scene/Owner.h"
#include "platform/PluginThread.h"
#include "platform/audio/Microphone.h"
#include "platform/speech/SpeechDecoder.h"

#include <QFileInfo>

namespace {

constexpr double secondsToBeginSpeaking = 6;
constexpr double longestRecordingSeconds = 20;

/// One recording, from the tap to its result. Dropping it drops everything still on its way.
struct Take : Owner {
    // Turns false at the stop, while the take itself lives on until the final reading arrives.
    bool recording = true;
    bool speechBegan = false;
    QString partial;
};

/// Recognises English on the device itself: the microphone feeds the decoder's thread.
class OfflineRecognizer : public SpeechRecognizer, private Owner {
public:
    bool existsOnDevice() const override { return QFileInfo::exists(SPHINX_MODEL); }

    void requestAccess() override
    {
        Microphone::instance().detect(guard([this](bool present) {
            // Permission is looked at first, so a refusal is reported as `Denied` even when no
            // microphone was found.
            _status = !Microphone::instance().isPermitted() ? AuthorizationStatus::Denied
                      : present                             ? AuthorizationStatus::Authorized
                                                            : AuthorizationStatus::Restricted;
            listener.onAuthorizationStatusFetched(_status);
        }));
    }

    AuthorizationStatus authorizationStatus() const override { return _status; }

    void startRecording(const QString& language, const QStringList& expected) override
    {
        cancel();
        _take = std::make_unique<Take>();
        if (language != "en") {
            // Delayed so that the error does not reach the listener inside `startRecording`.
            _take->callAfter(0, [this, language] { fail("There is no speech model for the language " + language); });
            return;
        }
        // The guarded callback is made here because the take belongs to the main thread; the
        // decoder's thread only posts it. A missing decoder and a failed `begin` end alike.
        _thread.run([expected, unavailable = _take->guard([this] { becomeUnavailable(); })](SpeechDecoder* decoder) {
            if (!decoder || !decoder->begin(expected))
                MainThread::post(unavailable);
        });
        Microphone::instance().start(_take->guard([this](const Samples& samples) { decode(samples); }),
                                     _take->guard([this] { fail("The microphone cannot be opened"); }));
        _take->callAfter(longestRecordingSeconds, [this] { stopIfRecording(); });
        // Six seconds without speech end in "No speech was heard"; speech that began at second 5
        // may go on until second 20.
        _take->callAfter(secondsToBeginSpeaking, [this] {
            if (!_take->speechBegan)
                stopIfRecording();
        });
    }

    void stopIfRecording() override
    {
        // A pause, a timer and the caller may all ask for the stop; only the first has an effect.
        if (!isRecording())
            return;
        // Cleared before the microphone stops, so that `decode` ignores samples that still come
        // in.
        _take->recording = false;
        Microphone::instance().stop();
        MainThread::post(_take->guard([this] { listener.onEndOfSpeech(); }));
        ask([](SpeechDecoder& decoder) { return decoder.read(); }, &OfflineRecognizer::finish);
    }

    void cancel() override
    {
        if (isRecording())
            Microphone::instance().stop();
        if (std::exchange(_take, nullptr)) {
            _thread.run([](SpeechDecoder* decoder) {
                if (decoder)
                    decoder->end();
            });
        }
    }

    bool isRecording() const override { return _take && _take->recording; }

private:
    /// Puts `question` to the decoder on its thread, and hands the answer to `then` unless the take is over.
    template <class Question, class Answer>
    void ask(Question question, void (OfflineRecognizer::*then)(const Answer&))
    {
        const auto answer = onMainThread(_take->guard([this, then](const Answer& value) { (this->*then)(value); }));
        // `wanted` spares the decoder work for a take that is over. The answer is guarded as well,
        // because the take may end while the question is being worked on.
        _thread.run([question, answer, wanted = _take->lifetime()](SpeechDecoder* decoder) {
            if (decoder && wanted)
                answer(question(*decoder));
        });
    }

    void decode(const Samples& samples)
    {
        if (isRecording())
            ask([samples](SpeechDecoder& decoder) { return decoder.hear(samples); }, &OfflineRecognizer::follow);
    }

    void follow(const SpeechDecoder::Progress& progress)
    {
        _take->speechBegan |= progress.speaking;
        // Silence stops the recording only after speech: false, false, true, false stops at the
        // fourth report.
        if (_take->speechBegan && !progress.speaking)
            stopIfRecording();
        // Checked again because the lines above may just have stopped the recording. The exchange
        // remembers the new text and lets it through only if it differs from the last.
        if (isRecording() && !progress.text.isEmpty() && std::exchange(_take->partial, progress.text) != progress.text)
            listener.onPartialResult(progress.text);
    }

    void finish(const QString& text)
    {
        if (!_take->speechBegan)
            return fail("No speech was heard");
        // The take is dropped before the listener hears of it, so the listener can start a new
        // recording from its callback.
        cancel();
        listener.onFinalResult(text);
    }

    void fail(const QString& reason)
    {
        cancel();
        listener.onError(reason);
    }

    void becomeUnavailable()
    {
        fail("The speech model cannot be loaded");
        listener.onAvailabilityChange(false);
    }

    AuthorizationStatus _status = AuthorizationStatus::NotDetermined;
    PluginThread<SpeechDecoder> _thread;
    std::unique_ptr<Take> _take;
};

} // namespace

std::shared_ptr<SpeechRecognizer> SpeechRecognizer::create()
{
    return std::make_shared<OfflineRecognizer>();
}
