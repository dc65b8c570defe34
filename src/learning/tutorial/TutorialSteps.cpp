/*
 * Maps each series to its message numbers, in the order of its states. The numbers select both
 * text and voice.
 */
#include "learning/tutorial/TutorialSteps.h"

const std::map<TutorialSiries, std::vector<int>>& tutorialSteps()
{
    using enum TutorialSiries;
    // A list's length is also its completion mark, so adding a number to Translator makes learners
    // at step 2 incomplete again.
    static const std::map<TutorialSiries, std::vector<int>> steps{
        {Start, {1, 2, 3, 4, 6}},
        {OnLinePVP, {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}},
        {OffLinePVP, {50, 51, 52}},
        {FirstExercise, {7}},
        {SecondExercise, {11}},
        {TherdExercise, {12}},
        {FoursExercise, {14}},
        {FivsExercise, {15}},
        {SixExercise, {19}},
        {Hint, {8}},
        {ExerciseResult, {9}},
        {Statistics, {17}},
        {RaitMe, {18}},
        {Translator, {60, 61}},
        {AddFavorites, {76}},
        {SendMessage, {77}},
    };
    return steps;
}
