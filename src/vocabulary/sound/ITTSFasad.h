#pragma once

#include <QString>

#include <functional>

/// Runs exactly once: when the utterance ends, is interrupted or cannot start. May be empty.
using SpeechCompleted = std::function<void()>;

/// A speech engine behind `TTSFasad`.
class ITTSFasad {
public:
    virtual ~ITTSFasad() = default;

    virtual void Initialize(const QString& lang) = 0;
    virtual void Speak(const QString& text, SpeechCompleted completed) = 0;
    virtual bool isLanguageAvailable(const QString& lang) const = 0;
    virtual bool isInited() const = 0;
};
