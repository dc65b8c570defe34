/*
 * Passes requests on to the one engine it owns, which `Init` sets up for the language being
 * learned.
 */
#include "vocabulary/sound/TTSFasad.h"

#include "storage/content/Localization.h"
#include "vocabulary/sound/TTSFasadAndroidImpl.h"

TTSFasad::TTSFasad() : impl(std::make_unique<TTSFasadAndroidImpl>()) {}

Routine TTSFasad::Init(std::function<void()> action)
{
    impl->Initialize(Localization::GetLearnTarget());
    // Runs as soon as `Initialize` returns; nothing here waits for the engine to be ready.
    if (action)
        action();
    co_await nextFrame();
}

void TTSFasad::Speak(const QString& text, SpeechCompleted completed)
{
    impl->Speak(text, std::move(completed));
}
