/*
 * Plays short sounds and word recordings from shipped WAV files on the effects channel, and has a
 * word spoken when it has no recording. `LoadSounds` fills the table of recordings by word id, and
 * `playQuestion` looks there, so a word that was not loaded first is spoken. The duration it
 * returns is meant for `wordAnimation`, which divides it among the letters.
 */
#include "vocabulary/sound/SoundManager.h"

#include "engine/scene/Application.h"
#include "engine/ui/Controls.h"
#include "platform/audio/AudioOutput.h"
#include "storage/content/Localization.h"
#include "storage/records/Question.h"
#include "vocabulary/sound/TTSFasad.h"

#include <QFile>

namespace {

constexpr double clickVolume = 0.1;
constexpr double spokenSecondsPerCharacter = 0.1;
/// Marks the id of a word from outside the courses, which nobody has recorded.
constexpr auto outsideWordMark = "_special_out";

AudioClipPtr readClip(const QString& path)
{
    // Word texts are typed and translated, so a path may try to climb out of the folder.
    if (!path.startsWith("sounds/") || path.split('/').contains("..") || path.contains(QChar::Null))
        return nullptr;
    QFile file(Application::shippedFolder() + '/' + path + ".wav");
    // A missing file and one that cannot be read as WAV both end as null, which `playQuestion`
    // later takes for a word to be spoken.
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    auto clip = AudioClip::fromWav(file.readAll());
    return clip ? std::make_shared<AudioClip>(std::move(*clip)) : nullptr;
}

Text withLetterHighlighted(const QString& text, int letter, int fontSize)
{
    constexpr int enlargement = 16;
    const QString safe = escapeMarkup(text);
    return rich(safe.first(letter) + "<color=#EF5656FF><size=" + QString::number(fontSize + enlargement) + '>' +
                safe[letter] + "</size></color>" + safe.sliced(letter + 1));
}

} // namespace

void SoundManager::clickSound()
{
    if (!isSoundOn)
        return;
    // Read at the first click and kept. A failed read leaves null, so the next click tries again.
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
    // The switch is checked when the jingle is asked for, not when the clip arrives in a later
    // frame.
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
    // With `async` the reading itself is put off too, since it happens inside the delayed call.
    if (async)
        callAfter(0, [path, done = std::move(done)] { done(readClip(path)); });
    else
        done(readClip(path));
}

void SoundManager::LoadSounds(const std::vector<Question>& words)
{
    // The earlier list's routine has to stop before the table is cleared, or its remaining words
    // would join the new ones.
    _loading.stop();
    sounds.clear();
    if (words.empty())
        return;
    // The first word is heard at once; the rest arrive while it plays.
    keepRecording(words.front());
    _loading = startRoutine(loadOnePerFrame({words.begin() + 1, words.end()}));
}

void SoundManager::keepRecording(const Question& word)
{
    const auto clip = readClip("sounds/words/" + word.questionLangWhisoutPrefix(Localization::GetLearnTarget()));
    // Of two words with the same id, the first keeps its recording.
    if (clip && !sounds.contains(word.questionId))
        sounds.insert(word.questionId, clip);
}

// The words come by value, because the coroutine runs on after the caller's list is gone.
Routine SoundManager::loadOnePerFrame(std::vector<Question> words)
{
    for (const Question& word : words) {
        co_await nextFrame();
        keepRecording(word);
    }
}

double SoundManager::playQuestion(const Question& word)
{
    // A marked word is spoken even if a recording was found under its text.
    if (const auto clip = getAudioClip(word.questionId); clip && !word.questionId.contains(outsideWordMark)) {
        playSound(clip);
        // The highlight runs through in half the recording's length.
        return clip->length() / 2;
    }
    const QString text = word.questionLang(Localization::GetLearnTarget());
    TTSFasad::instance().Speak(text);
    // The length of speech is not known beforehand, so it is estimated: five characters give 0.5
    // seconds, an empty text 0.
    return spokenSecondsPerCharacter * double(text.size());
}

Routine SoundManager::wordAnimation(QString text, double soundLength, WordAnimDel callback)
{
    const QString particle = "to ";
    const int offset = text.startsWith(particle) ? int(particle.size()) : 0;
    // An empty text, or "to " alone, has no letters to share the time, so the division is skipped
    // and only the closing -1 is sent.
    if (text.size() > offset) {
        // "to eat" with 0.6 seconds gives steps of 0.2 and the letters 3, 4 and 5. One step passes
        // before the first letter, so the whole takes a step longer than `soundLength`.
        const double step = soundLength / double(text.size() - offset);
        co_await seconds(step);
        for (int letter = offset; letter < text.size(); ++letter) {
            callback(letter);
            co_await seconds(step);
        }
    }
    callback(-1);
}

Routine SoundManager::wordAnimation(const QString& text, const Label& label, double soundLength)
{
    // Text and label are captured by value, since the coroutine keeps the callback after this call
    // has returned.
    return wordAnimation(text, soundLength, [text, label](int letter) {
        // Measured with its tags, so that only a word of one letter goes without a highlight.
        const bool highlighted = letter >= 0 && letter < label.text().size() - 1;
        label.setText(highlighted ? withLetterHighlighted(text, letter, label.fontSize()) : Text(text));
    });
}
