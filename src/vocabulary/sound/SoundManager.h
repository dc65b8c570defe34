#pragma once

#include "engine/scene/Owner.h"
#include "engine/scene/Shared.h"
#include "platform/audio/AudioClip.h"

#include <QHash>
#include <QString>

class Label;
struct Question;

/// Takes the index of the letter to highlight; -1 ends the highlight.
using WordAnimDel = std::function<void(int)>;

/// The app's short sounds and the pronunciation of words. A new sound replaces the one playing.
class SoundManager : public Owner, public Shared<SoundManager> {
public:
    static SoundManager& instanse() { return instance(); }

    /// Silences the click and the jingles. Whether to pronounce is for the callers to decide.
    bool isSoundOn = true;
    void setSoundOn(bool on) { isSoundOn = on; }

    void clickSound();
    void winSound();
    void loseSound();
    /// Plays whatever the switch says. No clip plays nothing.
    void playSound(const AudioClipPtr& clip, double pitch = 1);

    /// Hands `done` the clip at a path such as "sounds/win", or null: at once, or with `async` in a later frame.
    void LoadClip(const QString& path, std::function<void(AudioClipPtr)> done, bool async);
    /// Replaces the recordings at hand with those of `words`.
    void LoadSounds(const std::vector<Question>& words);
    AudioClipPtr getAudioClip(const QString& id) const { return sounds.value(id); }
    /// Plays the word's recording, or has it spoken. Returns the seconds that its highlight should take.
    double playQuestion(const Question& word);

    /// Walks through the letters of a word while it sounds, passing over a leading "to ".
    static Routine wordAnimation(QString text, double soundLength, WordAnimDel callback);
    /// The same, showing each letter enlarged and red. Start it on the label's owner.
    static Routine wordAnimation(const QString& text, const Label& label, double soundLength);

private:
    void playJingle(const QString& path);
    void keepRecording(const Question& word);
    Routine loadOnePerFrame(std::vector<Question> words);

    AudioClipPtr clickSoundClip;
    QHash<QString, AudioClipPtr> sounds;
    RoutineHandle _loading;
};
