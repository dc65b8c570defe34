/*
 * Opens a pop-up that lists a lesson's words as they went in one exercise, sorted by trouble, and
 * starts a tutorial unless it is already complete.
 */
#include "home/results/ExerciseStatistic.h"

#include "home/words/WordOrder.h"
#include "learning/tutorial/TutorialController.h"
#include "storage/DBBehaviour.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(ExerciseStatistic);

namespace {

void sortForGameType(std::vector<QuestionFullInfo>& words, GameType type)
{
    // All three figures are taken for this game type, so the order can differ between exercises of
    // the same lesson.
    sortByTrouble(words, [type](const QuestionHistory& history) {
        return Trouble{history.errorsFor(type), history.hintsFor(type), history.pointsFor(type)};
    });
}

} // namespace

Ref<ExerciseStatistic> ExerciseStatistic::push()
{
    return WinManager::pushPopup<ExerciseStatistic>("Prefabs/Popups/ExerciseStatistic");
}

void ExerciseStatistic::Start()
{
    Popup::Start();
    if (!TutorialController::isComplited(TutorialSiries::ExerciseResult))
        TutorialController::ShowTutorialState(TutorialSiries::ExerciseResult, 1);
}

void ExerciseStatistic::setExercise(int lesson, GameType gameType)
{
    std::vector<QuestionFullInfo> words = withContent(ww().getWordsForLesson(lesson));
    sortForGameType(words, gameType);
    // The rows already exist and are only shown or hidden: with 5 words and 7 rows, the rows at 5
    // and 6 are hidden.
    for (size_t k = 0; k < wordStatistics.size(); ++k) {
        wordStatistics[k]->node().setActive(k < words.size());
        if (k < words.size())
            wordStatistics[k]->setWord(words[k], gameType);
    }
    // Run last, once it is settled which rows are active and what they hold.
    node().layOutNow();
}
