/*
 * Carries a question from its display to its verdict for the exercises built on it. SetQuestion
 * resets the per-question state and fills the window; Update then runs the clock while the window
 * is working. An exercise ends the question with finishQuestion, which reports to qsm and moves
 * the state machine on to a short pause and then to showResultWin; when the time runs out,
 * timeTick reports by itself and skips the pause. Delayed sounds share the single handle
 * _comingSound, and qsm must be set before a question is shown.
 */
#include "learning/exercises/QuizWin.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "learning/exercises/AnswerResultPopup.h"
#include "learning/exercises/parts/AutoSoundToggle.h"
#include "learning/exercises/parts/WordTexts.h"
#include "learning/lesson/StepProgress.h"
#include "learning/series/QuestionSireesManager.h"
#include "learning/tutorial/TutorialController.h"
#include "server/game/ServerConnector.h"
#include "storage/DBBehaviour.h"
#include "storage/content/Localization.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "ui/popups/TextPopUp.h"
#include "ui/popups/TwoBtnPopUp.h"
#include "ui/tweens/Animations.h"
#include "vocabulary/card/LikedButton.h"
#include "vocabulary/sound/SoundManager.h"

using enum GameType;
using enum Window::eWinState;

namespace {

constexpr double usualPause = 0.5;
constexpr double wordProgressTime = 0.7;
constexpr double pointsPulseDelay = 0.1;
constexpr double pointsPulseTime = 0.6;
constexpr double pointsPulseScale = 1.2;
constexpr double autoSoundDelay = 0.05;
constexpr Color spentHintColor{0.5, 0.5, 0.5, 1};

// Both directions of the variants share one tutorial; a type without a tutorial gives nullopt, and
// active then shows nothing.
std::optional<TutorialSiries> tutorialFor(GameType type)
{
    switch (type) {
    case GameTypeVariants:
    case GameTypeVariantsReverse: return TutorialSiries::FirstExercise;
    case GameTypeSort: return TutorialSiries::SecondExercise;
    case GameTypeSound: return TutorialSiries::TherdExercise;
    case GameTypeKeyboard: return TutorialSiries::FoursExercise;
    case GameTypeFullKeyboard: return TutorialSiries::FivsExercise;
    default: return std::nullopt;
    }
}

} // namespace

QuizWin::QuizWin()
    : lessonProgress(Child<StepProgress>(this, "lessonProgress")),
      autoSoundOffBtn(Child<AutoSoundToggle>(this, "autoSoundButton")),
      likeButtonControll(Child<LikedButton>(this, "likeButton", Presence::Optional))
{
}

void QuizWin::Start()
{
    Window::Start();
    // The handlers hang on the transitions and run when Advance takes them: an answer goes through
    // the pause, a timeout straight from work to the result.
    windowFSM.AddTransition(WinStateWork, WinStateVariantClicked, guard(&QuizWin::AddTimeForWordProgress));
    windowFSM.AddTransition(WinStateWork, WinStateResultWinShow, guard(&QuizWin::showResultWin));
    windowFSM.AddTransition(WinStateVariantClicked, WinStateResultWinShow, guard(&QuizWin::showResultWin));
}

void QuizWin::Update()
{
    // The frame that ends the window's appearing went by before the question could be answered.
    const bool wasWorking = isWorking();
    Window::Update();
    if (state() == WinStateVariantClicked) {
        pauseToResultWin -= Clock::deltaTime();
        if (pauseToResultWin <= 0)
            windowFSM.Advance(WinStateResultWinShow);
    } else if (wasWorking && isWorking()) {
        timeTick();
    }
}

void QuizWin::SetQuestion(const Question& question)
{
    try {
        // This also ends routines of the exercise, such as a whenWorking still waiting, so a
        // derived SetQuestion starts its own after calling this one.
        stopAllRoutines();
        _comingSound.stop();
        currentQuestion = question;
        time = 0;
        hintCount = 0;
        errorCount = 0;
        timeIsUp = false;
        pauseToResultWin = usualPause;
        // A window that is still appearing keeps its state; the question is filled in but cannot
        // be answered yet.
        if (state() != WinStateAppear)
            windowFSM.Advance(WinStateWork);
        showWordProgress();
        showQuestionText();
        showControls();
        showSeriesProgress();
        autoSoundOffBtn->setAutoSoundBtn();
    } catch (const std::exception& error) {
        Log::exception(error);
        // An exception carries no trace; the place that caught it is the nearest thing.
        ServerConnector::sendEventToOurServer(
            formatText("SetQuestion exeption in questionid = {0} Message = {1} StackTrace = {2}", question.questionId,
                       error.what(), Q_FUNC_INFO));
    }
}

void QuizWin::showWordProgress()
{
    if (!wordProgressFiller)
        return;
    if (qsm->isPvp()) {
        wordProgressFiller.parent().setActive(false);
        return;
    }
    // Kept as the starting point of the animation, since the answer can change the stored points.
    oldPoints = wordPoints();
    showPoints(oldPoints);
}

int QuizWin::wordPoints() const
{
    const std::optional<QuestionHistory> history = ww().getWordForIds(currentQuestion.questionId);
    return history ? history->points() : 0;
}

void QuizWin::showPoints(double points) const
{
    wordProgressFiller.setFill(points / DBWordsWorker::MaxWordPoints);
    wordProgressLabel.setNumber(std::lrint(points));
}

void QuizWin::showQuestionText()
{
    // Beside a native word or a sentence with a gap, the transcription would give the answer away.
    transcriptionText.setActive(qsm->isRuToEn());
    if (qsm->isRuToEn()) {
        questionText.setText(WordTexts::english(currentQuestion));
        transcriptionText.setText(WordTexts::transcription(currentQuestion));
    } else if (qsm->gameType == GameTypeSentece) {
        questionText.setText(WordTexts::sentenceWithGap(currentQuestion));
    } else {
        questionText.setText(currentQuestion.questionNativ());
    }
}

void QuizWin::showControls()
{
    backBtn.setActive(canBeSavedHalfWay());
    hintBtn.setActive(qsm->isHintActive());
    if (likeButtonControll)
        likeButtonControll->SetData(currentQuestion.questionId);
    UpdateHintUI();
    // showTitle hides the clock, so a timed series must not go through it.
    if (runsOutOfTime())
        titleLabel.setActive(false);
    else
        showTitle(qsm->isExamSession() ? "str_exam" : titleKey());
}

QString QuizWin::titleKey() const
{
    return SessionInfo::getGameTypeNameKey(qsm->gameType);
}

void QuizWin::showTitle(const QString& key)
{
    timeBack.setActive(false);
    titleLabel.setText(localize(key));
}

bool QuizWin::runsOutOfTime() const
{
    return qsm->isPvp() || qsm->isOfflinePvp();
}

bool QuizWin::canBeSavedHalfWay() const
{
    return qsm->isExamSession() || qsm->isLesson() || qsm->isSpecLesson();
}

void QuizWin::showSeriesProgress()
{
    pvpLessonProgressBack.setActive(qsm->isOfflinePvp());
    lessonProgress->node().setActive(!qsm->isOfflinePvp());
    if (qsm->isOfflinePvp()) {
        showRatingProgress();
        return;
    }
    using enum StepProgress::StepState;
    lessonProgress->createSteps(qsm->questionsCount());
    lessonProgress->setTexts(qsm->questionNumber() - 1, qsm->questionsCount(), {});
    for (int step = 0; step < qsm->questionsCount(); ++step) {
        // With 3 answers in a series of 10, steps 0 to 2 take their results and steps 3 to 9 stay
        // NotAnswered. The test also keeps the index within answers.
        const bool answered = step < std::ssize(qsm->answers);
        lessonProgress->setStepState(step, !answered ? NotAnswered : qsm->answers[step].isRight() ? Right : Wrong);
    }
}

void QuizWin::showRatingProgress()
{
    playerLessonProgressName.setText(localize("str_you_therd"));
    playerCurrentQuestion.setNumber(qsm->questionNumber() - 1);
    showScore(playerLessonProgress, playerAllQuestion,
              int(std::ranges::count_if(qsm->answers, &QuestionAnswer::isRight)));
}

void QuizWin::SetEnemyResult(int enemyRes, const QString& enemyName)
{
    enemyLessonProgressName.setText(enemyName);
    showScore(enemyLessonProgress, enemyAllQuestion, enemyRes);
}

void QuizWin::showScore(const Image& bar, const Label& label, int rightAnswers) const
{
    // Seven right of 10 fill 0.7 of the bar; max keeps an empty series from dividing by zero.
    bar.setFill(clamp01(double(rightAnswers) / std::max(qsm->questionsCount(), 1)));
    label.setText(formatText("{0}/{1}", rightAnswers, qsm->questionsCount()));
}

void QuizWin::setTime()
{
    // SetQuestion resets the elapsed time but not this limit, which holds until the next call
    // here.
    maxTime = qsm->time_sec();
    timeLabel.setNumber(qint64(maxTime));
    timeProgress.setFill(0);
}

void QuizWin::timeTick()
{
    // Counted without a limit too, because the time goes into the report of the answer.
    time += Clock::deltaTime();
    if (!runsOutOfTime())
        return;
    if (time < maxTime) {
        // With a limit of 20 s and 12.5 s gone, the label shows 7 and the bar stands at 0.625.
        timeLabel.setNumber(qint64(maxTime - time));
        timeProgress.setFill(time / maxTime);
        return;
    }
    timeLabel.setNumber(0);
    timeProgress.setFill(1);
    // Both flags are set before Advance, as showResultWin reads them to choose the verdict.
    isWin = false;
    timeIsUp = true;
    qsm->setAnswer(currentQuestion.questionId, time, hintCount, false, errorCount + 1, true);
    windowFSM.Advance(WinStateResultWinShow);
}

// The action is taken by value so that it lives in the coroutine while it waits.
Routine QuizWin::whenWorking(std::function<void()> action)
{
    co_await until([this] { return isWorking(); });
    action();
}

void QuizWin::finishQuestion(bool isRight, int errors)
{
    // The report comes first: the gauge shows the points that it stores.
    qsm->setAnswer(currentQuestion.questionId, time, hintCount, isRight, errors, false);
    isWin = isRight;
    windowFSM.Advance(WinStateVariantClicked);
}

void QuizWin::AddTimeForWordProgress()
{
    if (!wordProgressFiller.isActiveInScene())
        return;
    // Lengthens the pause from 0.5 s to 0.7 s, so that the gauge has time to fill before the
    // result is shown.
    pauseToResultWin = std::max(pauseToResultWin, wordProgressTime);
    if (const int points = wordPoints(); points != oldPoints)
        startRoutine(animateWordProgress(oldPoints, points));
}

Routine QuizWin::animateWordProgress(int from, int to)
{
    animate<BulkAnimation>(this, wordProgressLabel, pointsPulseTime, pointsPulseScale)->setTimeOut(pointsPulseDelay);
    for (double elapsed = 0; elapsed < wordProgressTime; elapsed += Clock::deltaTime()) {
        showPoints(lerp(from, to, elapsed / wordProgressTime));
        co_await nextFrame();
    }
    // The last step of the loop falls short of the end, so the exact value is set here.
    showPoints(to);
}

void QuizWin::showResultWin()
{
    const Ref<AnswerResultPopup> result = AnswerResultPopup::push();
    result->setCurQuestion(currentQuestion, qsm);
    if (isWin)
        return;
    // In a competitive series the first mistake is a Fail. Otherwise a series of 10 gives Wrong up
    // to 10 mistakes and Fail from the eleventh.
    const int allowedMistakes = qsm->isCompetitive() ? 0 : qsm->questionsCount();
    if (timeIsUp)
        result->setTimeIsUp();
    else if (qsm->incorrectAnswers > allowedMistakes)
        result->setIsFail();
    else
        result->setIsWrong();
}

void QuizWin::hintClicked()
{
    if (isWorking() && qsm->hintCount() > 0)
        AfterAdHintAction();
}

void QuizWin::AfterAdHintAction()
{
    // This counts the hints used on the question, for the report; the stock left is kept by qsm.
    ++hintCount;
    qsm->setHintCount(qsm->hintCount() - 1);
    UpdateHintUI();
}

// Uses one of the new hints at once, unless the question is not open to answers; then the whole
// reward stays in stock.
void QuizWin::Reward()
{
    qsm->setHintCount(qsm->hintCount() + QuestionSireesManager::hintReward);
    UpdateHintUI();
    TextPopUp::Show5HintsPopup();
    hintClicked();
}

void QuizWin::UpdateHintUI()
{
    const int hintsLeft = qsm->hintCount();
    hintBtn.setInteractable(hintsLeft > 0);
    hintBtn.setColor(hintsLeft > 0 ? WinManager::blueColor : spentHintColor);
    hintBadge.setActive(hintsLeft > 0);
    hintCountLabel.setNumber(hintsLeft);
}

void QuizWin::soundBtn()
{
    SoundManager::instanse().playQuestion(currentQuestion);
}

void QuizWin::autoPlayWord()
{
    if (sw().getAutoSoundOn())
        scheduleSound(autoSoundDelay);
}

// Returns true when the caller must not play because another window or a tutorial is in front. The
// sound is tried again after the delay through soundBtn, so an override that asks here first keeps
// retrying until the way is free.
bool QuizWin::postponeSound(double delay)
{
    const bool covered =
        WinManager::instance().getCurrentWindow().get() != this || TutorialController::isActiveTutorial();
    if (covered)
        scheduleSound(delay);
    return covered;
}

void QuizWin::scheduleSound(double delay)
{
    // One sound waits at a time: a new request replaces the old, or the word could be played
    // twice.
    _comingSound.stop();
    _comingSound = callAfter(delay, [this] { soundBtn(); });
}

void QuizWin::backClicked()
{
    SoundManager::instanse().clickSound();
    // Tested again here, so that a call that does not come from the button is refused too.
    if (!canBeSavedHalfWay() || !canBeLeft())
        return;
    TwoBtnPopUp::push(localize("str_you_have_questions_title"), localize("str_you_have_questions"),
                      localize("str_stay"), localize("str_quit"), {}, guard(&QuizWin::leave));
}

void QuizWin::leave()
{
    close();
    qsm->saveSirees();
}

void QuizWin::active()
{
    Window::active();
    using enum QuestionSireesManager::QuestionSiriesType;
    if (!qsm || !(qsm->isLesson() || qsm->isSpecLesson() || qsm->questionSiriesType == None))
        return;
    const std::optional<TutorialSiries> tutorial = tutorialFor(qsm->gameType);
    if (!tutorial)
        return;
    // The tutorial of the exercise goes first; the one on hints has its turn once that is
    // complete, and not in GameTypeSort.
    if (!TutorialController::isComplited(*tutorial))
        TutorialController::ShowTutorialState(*tutorial, 1);
    else if (qsm->gameType != GameTypeSort)
        showHintTutor();
}

void QuizWin::showHintTutor()
{
    if (qsm->isLesson() && !TutorialController::isComplited(TutorialSiries::Hint))
        TutorialController::ShowTutorialState(TutorialSiries::Hint, 1, this);
}
