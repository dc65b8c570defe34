#pragma once

#include "engine/scene/Owner.h"
#include "platform/speech/SpeechRecognizer.h"

/// A recogniser that understands whatever the test says. Other events are raised through `listener`.
class FakeSpeechRecognizer : public SpeechRecognizer, private Owner {
public:
    bool exists = true;
    AuthorizationStatus answerToAccessRequest = AuthorizationStatus::Authorized;
    /// What the latest recording was started with.
    QString language;
    QStringList expected;

    void sayPart(const QString& text) const
    {
        if (_recording)
            listener.onPartialResult(text);
    }

    void say(const QString& text)
    {
        if (!std::exchange(_recording, false))
            return;
        listener.onEndOfSpeech();
        listener.onFinalResult(text);
    }

    bool existsOnDevice() const override { return exists; }
    AuthorizationStatus authorizationStatus() const override { return _status; }
    bool isRecording() const override { return _recording; }
    void cancel() override { _recording = false; }

    void requestAccess() override
    {
        callAfter(0, [this] { listener.onAuthorizationStatusFetched(_status = answerToAccessRequest); });
    }

    void startRecording(const QString& spokenLanguage, const QStringList& phrases) override
    {
        language = spokenLanguage;
        expected = phrases;
        _recording = true;
    }

    void stopIfRecording() override
    {
        if (!std::exchange(_recording, false))
            return;
        callAfter(0, [this] {
            listener.onEndOfSpeech();
            listener.onError("No speech was heard");
        });
    }

private:
    AuthorizationStatus _status = AuthorizationStatus::NotDetermined;
    bool _recording = false;
};
