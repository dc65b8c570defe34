/*
 * Groups the word history's columns by exercise family, so that code can work on points, errors,
 * hints and answers through member pointers instead of naming each column. `of` picks a family
 * from the same constant table that `all` exposes, so its pointers stay valid for the whole run.
 */
#include "storage/records/ExerciseFamily.h"

#include <array>

namespace {

using History = QuestionHistory;

// These are indexes into `Families`, so both must keep the same order. `FamilyCount` has to stay
// last because it sizes the array.
enum Position { Var, Sort, Sound, Keyb, FullKeyb, FamilyCount };

constexpr std::array<ExerciseFamily, FamilyCount> Families{{
    {"Var", &History::QuestionPointsVar, &History::QuestionErrorsVar, &History::QuestionHintsVar,
     &History::QuestionAnsweredVar},
    {"Sort", &History::QuestionPointsSort, &History::QuestionErrorsSort, &History::QuestionHintsSort,
     &History::QuestionAnsweredSort},
    {"Sound", &History::QuestionPointsSound, &History::QuestionErrorsSound, &History::QuestionHintsSound,
     &History::QuestionAnsweredSound},
    {"Keyb", &History::QuestionPointsKeyb, &History::QuestionErrorsKeyb, &History::QuestionHintsKeyb,
     &History::QuestionAnsweredKeyb},
    {"FullKeyb", &History::QuestionPointsFullKeyb, &History::QuestionErrorsFullKeyb, &History::QuestionHintsFullKeyb,
     &History::QuestionAnsweredFullKeyb},
}};

} // namespace

std::span<const ExerciseFamily> ExerciseFamily::all()
{
    return Families;
}

const ExerciseFamily* ExerciseFamily::of(GameType type)
{
    switch (type) {
    case GameType::GameTypeVariants: return &Families[Var];
    case GameType::GameTypeSort:
    // Reverse choice has no columns of its own and shares those of the matching exercise.
    case GameType::GameTypeVariantsReverse: return &Families[Sort];
    case GameType::GameTypeSound: return &Families[Sound];
    case GameType::GameTypeKeyboard: return &Families[Keyb];
    case GameType::GameTypeFullKeyboard: return &Families[FullKeyb];
    default: return nullptr;
    }
}
