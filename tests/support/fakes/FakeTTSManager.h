#pragma once

#include "engine/scene/Owner.h"
#include "platform/speech/TTSManager.h"

#include <QStringList>

/// Notes what would have been said. Every utterance takes the same time on the clock.
class FakeTTSManager : public TTSManager, private Owner {
public:
    static constexpr double utteranceSeconds = 0.5;

    QStringList spoken;
    bool hasVoice = true;

    void Initialize(double, double, const QString&) override { _initialized = true; }
    bool IsInitialized() const override { return _initialized; }
    bool IsLanguageAvailable(const QString&) const override { return hasVoice; }
    bool IsSpeaking() const override { return _speaking; }

    void Speak(const QString& text, std::function<void()> completed) override
    {
        spoken << text;
        _speaking = true;
        callAfter(utteranceSeconds, [this, completed] {
            _speaking = false;
            completed();
        });
    }

    void Stop() override
    {
        _speaking = false;
        cancelTimedCalls();
    }

private:
    bool _initialized = false;
    bool _speaking = false;
};
