#pragma once

#include "engine/scene/Owner.h"
#include "vocabulary/sound/ITTSFasad.h"

/// The engine for devices that speak through `TTSManager`. A new request interrupts the one in progress.
class TTSFasadAndroidImpl : public ITTSFasad, private Owner {
public:
    void Initialize(const QString& lang) override;
    void Speak(const QString& text, SpeechCompleted completed) override;
    bool isLanguageAvailable(const QString& lang) const override;
    bool isInited() const override;

private:
    void speechCompleted();

    SpeechCompleted speechCompletedDel;
    QString _lang;
};
