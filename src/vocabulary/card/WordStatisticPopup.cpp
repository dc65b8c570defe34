/*
 * Fills a word's card from the question records and the stored progress, and turns its buttons
 * into changes of that storage. A caller pushes one of the two prefabs and then calls setWord,
 * which decides the visible buttons and hands each statistic row its exercise. Each action closes
 * the card, even if nothing could be stored.
 */
#include "vocabulary/card/WordStatisticPopup.h"

#include "engine/core/Log.h"
#include "home/statistics/LikedWordsView.h"
#include "home/words/GameTypeStatistic.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "storage/content/QuestionsConfig.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "ui/popups/TopInfoPopup.h"
#include "vocabulary/lists/SpecLessonsCtrl.h"

REGISTER_COMPONENT(WordStatisticPopup);

namespace {

/// A personal list plays the reverse choice where a lesson plays the pairs.
std::vector<GameType> exercisesOf(const QString& questionId)
{
    using enum GameType;
    // The mark inside the id tells a list word from a lesson word, so no lookup is needed.
    const bool isListWord = questionId.contains(DBSpecLessonWorker::SpecWordPostFixInternal);
    return {GameTypeLearn, GameTypeVariants, isListWord ? GameTypeVariantsReverse : GameTypeSort,
            GameTypeSound, GameTypeKeyboard, GameTypeFullKeyboard};
}

} // namespace

WordStatisticPopup::WordStatisticPopup() : gameTypeStatistics(this) {}

Ref<WordStatisticPopup> WordStatisticPopup::push()
{
    return WinManager::pushPopup<WordStatisticPopup>("Prefabs/Popups/WordStatisticPopup");
}

Ref<WordStatisticPopup> WordStatisticPopup::push_LikedWord()
{
    const auto card = WinManager::pushPopup<WordStatisticPopup>("Prefabs/Popups/WordStatisticPopupLong");
    // Must be set before setWord, which reads it to decide on the buttons.
    card->likedVersion = true;
    return card;
}

void WordStatisticPopup::setWord(const QString& id, WordStatPlace wsp)
{
    questionId = id;
    const std::optional<Question> record = QuestionsConfig::instance().getQuestionByIdOrNull(id);
    word.setText(record ? record->question_en : "?");
    translate.setText(record ? record->questionNativ() : localize("str_word_is_gone"));

    // A skipped word opened from a lesson gets the learn button and neither list button. In other
    // cases exactly one of the two list buttons shows. Without a record all three are hidden.
    const bool offersLearning = record && !likedVersion && wsp == WordStatPlace::Lesson && ww().isWordSkiped(id);
    const bool offersLists = record && !offersLearning;
    const bool isInList = specLessonWorker().isWordInSpecLesson(id);
    learnThisBtn.setActive(offersLearning);
    addToSpecLessonBtn.setActive(offersLists && !isInList);
    alreadyInSpecLesson.setActive(offersLists && isInList);
    fillStatistics();
}

void WordStatisticPopup::fillStatistics()
{
    const std::vector<GameType> types = exercisesOf(questionId);
    // The rows are children in the prefab and are matched to the types by position, six of each.
    // On another count they stay unfilled, as indexing could run past the end.
    if (types.size() != gameTypeStatistics.size()) {
        Log::fault("WordStatisticPopup::setWord  Wrong count of GameTypes");
        return;
    }
    for (size_t i = 0; i < types.size(); ++i)
        gameTypeStatistics[i]->setWord(questionId, types[i]);
}

void WordStatisticPopup::OnClick()
{
    std::optional<Question> record = QuestionsConfig::instance().getQuestionByIdOrNull(questionId);
    // Both list buttons lead here, so membership is asked again at the tap to choose between
    // removing and adding.
    if (record && specLessonWorker().isWordInSpecLesson(questionId)) {
        // First, so that the window below is uncovered without the word.
        const bool removed = tryStoring([&] { specLessonWorker().delFromSpecLesson(record->questionId); });
        backClicked();
        // The card closes either way, but the message appears only if the removal was stored.
        if (removed)
            TopInfoPopup::push(localize("str_removed_from_spec"), SpecLessonsCtrl::toastSeconds);
        return;
    }
    backClicked();
    if (record)
        SpecLessonsCtrl::addQuestion(*record, "statistic", true);
}

void WordStatisticPopup::learnThisClicked()
{
    tryStoring([&] { ww().setWordSkiped(questionId, false); });
    backClicked();
}

void WordStatisticPopup::removeFromLikedClicked()
{
    tryStoring([&] { ww().setWordLiked(questionId, false); });
    // Comes after the storing, so that the reloaded list reads the new state.
    LikedWordsView::reloadIfShown();
    backClicked();
}
