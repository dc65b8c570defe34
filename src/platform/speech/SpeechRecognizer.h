#pragma once

#include "engine/scene/Shared.h"

#include <QStringList>

enum class AuthorizationStatus { Authorized, Denied, NotDetermined, Restricted };

/// Where the recogniser's events go, always on the main thread. Fill it with guarded callbacks.
struct SpeechRecognizerListener {
    std::function<void(AuthorizationStatus)> onAuthorizationStatusFetched = [](AuthorizationStatus) {};
    std::function<void(bool)> onAvailabilityChange = [](bool) {};
    /// Recording could not start or has failed; no result follows.
    std::function<void(const QString&)> onError = [](const QString&) {};
    std::function<void(const QString&)> onPartialResult = [](const QString&) {};
    /// Recording is over; the final result or an error follows.
    std::function<void()> onEndOfSpeech = [] {};
    /// Empty when the learner said something, but none of the expected phrases.
    std::function<void(const QString&)> onFinalResult = [](const QString&) {};
};

/// Turns what the learner says into text. The permission to record is the `Microphone`'s.
class SpeechRecognizer : public Shared<SpeechRecognizer> {
public:
    static std::shared_ptr<SpeechRecognizer> create();
    virtual ~SpeechRecognizer() = default;

    /// Set by the window that listens while it is shown, and reset to `{}` when it is hidden.
    SpeechRecognizerListener listener;

    virtual bool existsOnDevice() const = 0;
    /// The answer comes as an event: `Restricted` when there is no microphone.
    virtual void requestAccess() = 0;
    virtual AuthorizationStatus authorizationStatus() const = 0;

    /// Listens until the learner falls silent. With `expected` phrases, a result is one of them as written, which is
    /// far more exact; without any it is free dictation. A language that it lacks is an error event.
    virtual void startRecording(const QString& language, const QStringList& expected = {}) = 0;
    /// Ends the recording early; what was said so far still yields its result.
    virtual void stopIfRecording() = 0;
    /// Ends the recording with no further event.
    virtual void cancel() = 0;
    virtual bool isRecording() const = 0;
};
