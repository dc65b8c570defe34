/*
 * Speaks through the shared `TTSManager` and holds one callback, that of the utterance in
 * progress. `Speak` first stops and reports what is sounding, then stores the new callback and
 * starts. A request that cannot start is reported at once.
 */
#include "vocabulary/sound/TTSFasadAndroidImpl.h"

#include "app/base/Analytics.h"
#include "engine/core/Log.h"
#include "platform/speech/TTSManager.h"

namespace {

constexpr double pitch = 0.9;
constexpr double speechRate = 0.93;

void run(const SpeechCompleted& completed)
{
    // Empty when the caller gave no callback or when it has already run.
    if (completed)
        completed();
}

} // namespace

void TTSFasadAndroidImpl::Initialize(const QString& lang)
{
    _lang = lang;
    TTSManager::instance().Initialize(pitch, speechRate, lang);
}

void TTSFasadAndroidImpl::Speak(const QString& text, SpeechCompleted completed)
{
    if (!isInited())
        return run(completed);

    TTSManager& device = TTSManager::instance();
    // A loop, because the interrupted request's callback may itself ask for speech.
    while (device.IsSpeaking()) {
        device.Stop();
        speechCompleted();
    }
    // Stored only after the loop, which would otherwise report the new request in place of the
    // interrupted one.
    speechCompletedDel = std::move(completed);
    if (isLanguageAvailable(_lang))
        return device.Speak(text, guard([this] { speechCompleted(); }));

    Log::info("TTSFasad language does not Avalible lang {0}", _lang);
    Analytics::sendEvent("TTS_lang_not_avelible", "lang", _lang);
    speechCompleted();
}

bool TTSFasadAndroidImpl::isLanguageAvailable(const QString& lang) const
{
    return isInited() && TTSManager::instance().IsLanguageAvailable(lang);
}

bool TTSFasadAndroidImpl::isInited() const
{
    return TTSManager::instance().IsInitialized();
}

void TTSFasadAndroidImpl::speechCompleted()
{
    // The member is emptied before the callback runs, so it cannot run twice, and a callback that
    // calls `Speak` can store a new one that is not wiped afterwards.
    run(std::exchange(speechCompletedDel, nullptr));
}
