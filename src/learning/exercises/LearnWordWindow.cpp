/*
 * Shows the words of a series one card at a time and reports each card passed as a right answer.
 * setQuestion fills the card and schedules its sound; both answer buttons settle the skip mark and
 * then go through passCard, which reports to qsm and asks it for the next question.
 */
#include "learning/exercises/LearnWordWindow.h"

#include "learning/exercises/parts/AutoSoundToggle.h"
#include "learning/exercises/parts/ExampleSentence.h"
#include "learning/exercises/parts/WordTexts.h"
#include "learning/lesson/StepProgress.h"
#include "learning/series/QuestionSireesManager.h"
#include "storage/DBBehaviour.h"
#include "ui/Localize.h"
#include "ui/tweens/Animations.h"
#include "vocabulary/sound/SoundManager.h"

REGISTER_COMPONENT(LearnWordWindow);

namespace {

constexpr double autoSoundDelay = 0.1;
constexpr double cardFadeTime = 0.2;
constexpr double cardFadeFrom = 0.2;

} // namespace

LearnWordWindow::LearnWordWindow()
    : stepProgress(Child<StepProgress>(this, "stepProgress")),
      example(Child<ExampleSentence>(this, "example")),
      autoSoundToggle(Child<AutoSoundToggle>(this, "autoSoundButton"))
{
}

void LearnWordWindow::setQuestion(const Question& word, int cur, int all)
{
    q = word;
    _highlight.stop();
    // A sound still waiting from the last card would read q and play the new word too early.
    _comingSound.stop();
    showCaptions();
    showProgress(cur, all);

    wordLabel.setText(WordTexts::english(q));
    transcriptionLabel.setText(WordTexts::transcription(q));
    answerLabel.setText(q.questionNativ());
    example->show(q);
    example->node().setActive(!example->isEmpty());
    // The first card comes with the window itself, so the fade is left to the later ones.
    if (cur > 1)
        animate<AlphaAnimation>(this, card, cardFadeTime, cardFadeFrom, 1);

    autoSoundToggle->setAutoSoundBtn();
    if (sw().getAutoSoundOn())
        _comingSound = callAfter(autoSoundDelay, [this] { soundBtn(); });
}

void LearnWordWindow::showCaptions()
{
    // Whoever put a word on their own list does not know it yet.
    knownWordBtn.setActive(!qsm->isSpecLesson());
    nextLabel.setText(localize(itsLearned || qsm->isSpecLesson() ? "str_next" : "str_learn_word"));
    knownLabel.setText(localize(itsLearned && ww().isWordSkiped(q.questionId) ? "str_learn_word" : "str_i_know_word"));
}

void LearnWordWindow::showProgress(int cur, int all)
{
    stepProgress->createSteps(qsm->questionsCount());
    // The current card counts as done: card 3 of 10 fills steps 0, 1 and 2.
    for (int step = 0; step < std::min(cur, all); ++step)
        stepProgress->setStepState(step, StepProgress::StepState::Right);
    stepProgress->setTexts(cur, all, {});
}

void LearnWordWindow::nextClicked()
{
    // On the first pass, going on means taking the word up; on later passes the earlier choice
    // stands.
    if (!itsLearned)
        ww().setWordSkiped(q.questionId, false);
    passCard();
}

void LearnWordWindow::knownClicked()
{
    // The button does what it says: only on a later pass does it offer to learn a known word after all.
    ww().setWordSkiped(q.questionId, !itsLearned || !ww().isWordSkiped(q.questionId));
    passCard();
}

void LearnWordWindow::passCard()
{
    SoundManager::instanse().clickSound();
    // No time, no hints and no errors: a card cannot be answered wrongly.
    qsm->setAnswer(q.questionId, 0, 0, true, 0, false);
    qsm->NextQuestion();
}

void LearnWordWindow::backClicked()
{
    Window::backClicked();
    qsm->saveSirees();
}
