#pragma once

#include "engine/scene/Shared.h"

#include <QString>

/// The device's text-to-speech, one utterance at a time. All but the first two operations throw until it is
/// initialised.
class TTSManager : public Shared<TTSManager> {
public:
    static std::shared_ptr<TTSManager> create();
    virtual ~TTSManager() = default;

    virtual void Initialize(double pitch, double speedrate, const QString& lang) = 0;
    virtual bool IsInitialized() const = 0;

    virtual bool IsLanguageAvailable(const QString& language) const = 0;
    /// `completed` runs in a later frame, when the text has been said or cannot be, unless it is stopped first.
    virtual void Speak(const QString& text, std::function<void()> completed) = 0;
    virtual void Stop() = 0;
    virtual bool IsSpeaking() const = 0;
};
