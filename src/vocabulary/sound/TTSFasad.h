#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/Shared.h"
#include "vocabulary/sound/ITTSFasad.h"

/// Says English texts aloud, one at a time.
class TTSFasad : public Shared<TTSFasad> {
public:
    TTSFasad();

    /// Prepares the engine for the language being learned. Until then nothing is spoken.
    Routine Init(std::function<void()> action = {});
    void Speak(const QString& text, SpeechCompleted completed = {});

private:
    std::unique_ptr<ITTSFasad> impl;
};
