#include "vocabulary/sound/SoundManager.h"

#include "engine/scene/Application.h"
#include "platform/audio/AudioOutput.h"
#include "vocabulary/sound/TTSFasad.h"

#include <QFile>

namespace {

constexpr double clickVolume = 0.1;

AudioClipPtr readClip(const QString& path)
{
    // Word texts are typed and translated, so a path may try to climb out of the folder.
    if (!path.startsWith("sounds/") || path.split('/').contains("..") || path.contains(QChar::Null))
        return nullptr;
    QFile file(Application::shippedFolder() + '/' + path + ".wav");
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    auto clip = AudioClip::fromWav(file.readAll());
    return clip ? std::make_shared<AudioClip>(std::move(*clip)) : nullptr;
}

} // namespace

void SoundManager::clickSound()
{
    if (!isSoundOn)
        return;
    if (!clickSoundClip)
        clickSoundClip = readClip("sounds/click");
    if (clickSoundClip)
        AudioOutput::instance().play(AudioChannel::Effects, clickSoundClip, clickVolume, 1);
}

void SoundManager::winSound()
{
    playJingle("sounds/win");
}

void SoundManager::loseSound()
{
    playJingle("sounds/lose");
}

void SoundManager::playJingle(const QString& path)
{
    if (isSoundOn)
        LoadClip(path, guard([this](const AudioClipPtr& clip) { playSound(clip); }), true);
}

void SoundManager::playSound(const AudioClipPtr& clip, double pitch)
{
    if (clip)
        AudioOutput::instance().play(AudioChannel::Effects, clip, 1, pitch);
}

void SoundManager::LoadClip(const QString& path, std::function<void(AudioClipPtr)> done, bool async)
{
    if (async)
        callAfter(0, [path, done = std::move(done)] { done(readClip(path)); });
    else
        done(readClip(path));
}

Routine SoundManager::wordAnimation(QString text, double soundLength, WordAnimDel callback)
{
    const QString particle = "to ";
    const int offset = text.startsWith(particle) ? int(particle.size()) : 0;
    if (text.size() > offset) {
        const double step = soundLength / double(text.size() - offset);
        co_await seconds(step);
        for (int letter = offset; letter < text.size(); ++letter) {
            callback(letter);
            co_await seconds(step);
        }
    }
    callback(-1);
}

// TODO(services): LoadSounds, playQuestion and the label's highlight, once Question and Label are there.
