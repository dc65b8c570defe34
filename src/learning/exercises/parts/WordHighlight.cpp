#include "learning/exercises/parts/WordHighlight.h"

#include "vocabulary/sound/SoundManager.h"

void WordHighlight::play(const Question& word)
{
    if (isWordAnimation())
        return;
    if (const double soundLength = SoundManager::instanse().playQuestion(word); soundLength > 0)
        _running = startRoutine(SoundManager::wordAnimation(_label.plainText(), _label, soundLength));
}
