/*
 * Works out how far a lesson has come from its six steps. Whether a step is complete depends on
 * the number of words not marked as known, so the public checks first refresh that count and then
 * count the complete steps; `_isComplited` skips the refresh. The static methods map an exercise
 * type to its slot, name key and icon.
 */
#include "storage/records/SessionInfo.h"

#include "storage/DBBehaviour.h"
#include "storage/content/MapConfig.h"
#include "storage/records/ExerciseFamily.h"

#include <algorithm>

namespace {

constexpr int FirstExerciseSlot = SessionInfo::LearningCardSlot + 1;

} // namespace

// `level` is declared before `lessonNumber` and is initialised first; the lookup reads the
// constructor's argument, not the member.
SessionInfo::SessionInfo(int lessonNumber)
    : level(MapConfig::instance().getLevel(lessonNumber)), lessonNumber(lessonNumber)
{
}

int SessionInfo::getInfoNumber(GameType type)
{
    const ExerciseFamily* family = ExerciseFamily::of(type);
    // The slot is the family's position in `ExerciseFamily::all()` plus 1, so the third family
    // gets slot 3. Reordering that list moves the exercises to other slots.
    return family ? FirstExerciseSlot + static_cast<int>(family - ExerciseFamily::all().data()) : LearningCardSlot;
}

QString SessionInfo::getGameTypeNameKey(GameType type)
{
    switch (type) {
    case GameType::GameTypeKeyboard: return "str_spell_in_english";
    case GameType::GameTypeSound: return "str_spell_from_sound";
    case GameType::GameTypeSort: return "str_make_up_pairs";
    case GameType::GameTypeFullKeyboard: return "str_spell_full_keyboard";
    case GameType::GameTypeLearn: return "str_learn";
    // Every type without a case of its own is named as the word quiz.
    default: return "str_quiz_word";
    }
}

QString SessionInfo::getGameTypeIconName(GameType type)
{
    switch (type) {
    case GameType::GameTypeSort: return "exercise_2_logo";
    case GameType::GameTypeSound: return "exercise_3_logo";
    case GameType::GameTypeKeyboard: return "exercise_4_logo";
    case GameType::GameTypeFullKeyboard: return "exercise_5_logo";
    default: return "exercise_1_logo";
    }
}

void SessionInfo::updateNotSckipedWords() const
{
    updateNotSckipedWords(ww());
}

void SessionInfo::updateNotSckipedWords(const DBWordsWorker& words) const
{
    // Allowed in a const method because the count is `mutable`.
    notSkipedWordsCount = words.notSkipedCount(lessonNumber);
}

bool SessionInfo::isComplited() const
{
    return isComplited(ww());
}

bool SessionInfo::isComplited(const DBWordsWorker& words) const
{
    updateNotSckipedWords(words);
    return _isComplited();
}

bool SessionInfo::_isComplited() const
{
    // With 6 steps and the first exercise in slot 1, this requires 5 complete exercises.
    return completeStepsFrom(FirstExerciseSlot) == StepCount - FirstExerciseSlot;
}

bool SessionInfo::isPartialComplited() const
{
    updateNotSckipedWords();
    return completeStepsFrom(FirstExerciseSlot) > 0;
}

int SessionInfo::starsCount() const
{
    updateNotSckipedWords();
    // Starts at slot 0, so the result runs from 0 to 6.
    return completeStepsFrom(LearningCardSlot);
}

// Counts from `firstSlot` to the end, using the word count as it stands. Refresh it beforehand if
// it may be out of date.
int SessionInfo::completeStepsFrom(int firstSlot) const
{
    return static_cast<int>(
        std::count_if(gameStepInfos.begin() + firstSlot, gameStepInfos.end(),
                      [this](const GameStepInfo& step) { return step.isComplited(notSkipedWordsCount); }));
}
