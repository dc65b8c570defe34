/*
 * Drives the lesson screen: it loads the session of a lesson or list, binds six buttons to its
 * steps and starts the step that is tapped. The setup happens once, on the first activation, so
 * the lesson number has to be set by then. Each activation refreshes the buttons and starts a
 * routine that creates and updates the word chips. The layout follows from the chips: their last
 * line sets the height of the word field, which sets the top of the step field and so the circles
 * of the left panel.
 */
#include "learning/lesson/QuestionSiriesWin.h"

#include "app/base/Analytics.h"
#include "app/base/AppConfig.h"
#include "app/base/Session.h"
#include "engine/core/Log.h"
#include "home/popups/RepeateActive.h"
#include "home/words/WordFillerButton.h"
#include "home/words/WordOrder.h"
#include "learning/series/MapUpdate.h"
#include "learning/series/QuestionSireesManager.h"
#include "learning/tutorial/TutorialController.h"
#include "services/ads/AdsController.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "ui/Localize.h"
#include "ui/UIManager.h"
#include "ui/popups/TextPopUp.h"
#include "ui/popups/TwoBtnPopUp.h"
#include "ui/tweens/AnimationController.h"
#include "vocabulary/sound/SoundManager.h"

REGISTER_COMPONENT(QuestionSiriesWin);

using enum GameType;

namespace {

constexpr int maxWordLines = 3;
/// The word field's height beyond the top of its last line.
constexpr double lastLineHeight = 70;
constexpr double wordFieldTop = 110;
constexpr double tutorialDelay = 0.2;
// States of the start tutorial.
constexpr int pointsAtLesson = 3;
constexpr int explainsSteps = 4;
constexpr int pointsAtLearningCard = 5;

// A word at the maximum of points is treated as learned: 4 past errors then count as 0, on its
// chip as well as in the sorting.
int errorsThatCount(int errors, int points)
{
    return points < DBWordsWorker::MaxWordPoints ? errors : 0;
}

void showFirstInterstitial()
{
    // Success and failure both set the flag, so a failed ad is not tried again at the next tap.
    const auto noteShown = [](const char* outcome) {
        return [outcome] {
            Log::info("QuestionSiriesWin | gameBtnClicked | {0} Interstitial", outcome);
            tryStoring([] { sw().setSecondExInterShown(true); });
        };
    };
    // The routine runs on the session and not on this screen, which is about to give way to an
    // exercise.
    Session::instance().startRoutine(
        Quorvin::AdsController::instance().ShowAd(Quorvin::AdType::Interstitial, Quorvin::Placement::All,
                                                  AB_Group_Name::None, noteShown("success"), noteShown("error")));
}

} // namespace

Ref<QuestionSiriesWin> QuestionSiriesWin::open(int lessonNumber)
{
    const auto screen = UIManager::Show<QuestionSiriesWin>(WindowType::WindowTypeQuestionSiriesWin);
    screen->setLessonNumber(lessonNumber);
    return screen;
}

bool QuestionSiriesWin::isLesson() const
{
    // Numbers above the word count belong to personal lists.
    return stage_number <= Quorvin::AppConfig::WordsCount();
}

Vec2 QuestionSiriesWin::getLearnBtnPos() const
{
    return gameBtns[SessionInfo::LearningCardSlot]->node().worldPosition();
}

Vec2 QuestionSiriesWin::getLearnBtnSize() const
{
    return gameBtns[SessionInfo::LearningCardSlot]->node().size();
}

void QuestionSiriesWin::Initialize()
{
    // The manager doubles as the mark that the setup is done; later activations keep the same
    // session and buttons.
    if (qsm)
        return;
    sessionInfo = std::make_shared<SessionInfo>(ww().getLevelSession(stage_number));
    qsm = QuestionSireesManager::create();
    qsm->SetSessionInfo(sessionInfo);

    const bool isList = qsm->isSpecLesson();
    title.setText(isList ? localize("str_spec_lesson")
                         : (localize("str_task_level") + ' ' + QString::number(stage_number)).toUpper());
    // A personal list has the reversed variants where a lesson has sorting, so six types are bound
    // in both cases.
    for (const GameType type : {GameTypeLearn, GameTypeVariants, isList ? GameTypeVariantsReverse : GameTypeSort,
                                GameTypeSound, GameTypeKeyboard, GameTypeFullKeyboard}) {
        GameStepBtn& button = *gameBtns[SessionInfo::getInfoNumber(type)];
        button.setDelegate(guard(&QuestionSiriesWin::gameBtnClicked));
        button.setType(type);
        button.setLevel(stage_number);
    }

    // Remembered from before any exercise, so that leaving the screen can tell whether the lesson
    // was completed during this visit.
    oldComplited = lw().isLessonComplited(stage_number);
    if (!sw().isLessonFirstTimeShowed()) {
        tryStoring([] { sw().setLessonFirstTimeShowed(true); });
        Analytics::sendEvent("First_lesson_start", {{"lesson_number", stage_number}});
    }
}

void QuestionSiriesWin::active()
{
    Window::active();
    Initialize();
    // The flag is exchanged only when the lesson is due for repetition, and it keeps the popup
    // from returning when the learner comes back from an exercise.
    if (lw().isRepeate(stage_number) && !std::exchange(isRepeatePopUpShowed, true))
        TextPopUp::push(localize("str_repeate_popup_info"), localize("str_repeate"));
    setAllSiriesResult();
    // Waits until an exercise has a right answer, since the tutorial moves on here only after its
    // explanation of the steps.
    if (isLesson() && isAnyExerciseBegun() && tw().getStep(TutorialSiries::Start) == explainsSteps)
        TutorialController::ShowTutorialState(TutorialSiries::Start, pointsAtLearningCard, this);
}

bool QuestionSiriesWin::isAnyExerciseBegun() const
{
    const auto& steps = sessionInfo->gameStepInfos;
    // The first step is left out: right answers there do not count as having begun an exercise.
    // The list must not be empty, or there would be nothing to step past.
    return std::any_of(std::next(steps.begin()), steps.end(),
                       [](const GameStepInfo& step) { return step.getRightAnswersCount() > 0; });
}

void QuestionSiriesWin::appear()
{
    Window::appear();
    callAfter(tutorialDelay, [this] { realTutorialProc(); });
}

void QuestionSiriesWin::realTutorialProc()
{
    if (tw().getStep(TutorialSiries::Start) == pointsAtLesson)
        TutorialController::ShowTutorialState(TutorialSiries::Start, explainsSteps, this);
}

void QuestionSiriesWin::disappear()
{
    Window::disappear();
    AnimationController::instance().DestroyAllAnimation();
}

void QuestionSiriesWin::backClicked()
{
    Window::backClicked();
    updateMapButton(stage_number);
    // True just on the visit that completed the lesson; one completed earlier brings no popup.
    if (!oldComplited && lw().isLessonComplited(stage_number))
        RepeateActive::push();
}

void QuestionSiriesWin::gameBtnClicked(GameType type)
{
    TutorialController::CloseActiveTutorial();
    SoundManager::instanse().clickSound();
    if (type == GameTypeVariants && !sw().SecondExInterShown())
        showFirstInterstitial();

    // With all words skipped an exercise would have nothing to ask. The learning step is let
    // through even then, because that is where words can be selected again.
    if (type == GameTypeLearn || ww().getLessonWordsCount(stage_number) != ww().skipedCount(stage_number)) {
        qsm->StartSessionStep(type);
    } else {
        // The second button calls this method with the learning type, which passes the check above
        // and so cannot bring the popup back.
        TwoBtnPopUp::push({}, localize("str_all_words_skiped"), localize("str_ok"), localize("str_select_word_again"),
                          {}, guard([this] { gameBtnClicked(GameTypeLearn); }));
    }
}

void QuestionSiriesWin::setAllSiriesResult()
{
    for (const Ref<GameStepBtn>& button : gameBtns)
        button->setState(sessionInfo->getGameInfo(button->getType()));
    refreshWords();
}

void QuestionSiriesWin::setSiriesResult(GameType type)
{
    gameBtns[SessionInfo::getInfoNumber(type)]->setState(sessionInfo->getGameInfo(type));
    refreshWords();
}

void QuestionSiriesWin::refreshWords()
{
    // Two fills at once would work on the same list of chips, so a running one is left to finish.
    if (!fillInProgress.isRunning())
        fillInProgress = startRoutine(fillWords());
}

Routine QuestionSiriesWin::fillWords()
{
    // New chips start empty.
    co_await WordFillerButton::createWords(wordFillerButtons, qsm->getQuestions(), wordFieldBack, withPointsSort,
                                           maxWordLines, WordStatPlace::Lesson);
    // Needs the chips in place, because the height is taken from the last one.
    fitFieldsToWords();
    int index = 0;
    for (const Ref<WordFillerButton>& chip : wordFillerButtons) {
        chip->checkStatus();
        chip->setErrorsCount(
            errorsThatCount(ww().getSummErrorsFor(chip->questionId), ww().getSummPointsCount(chip->questionId)));
        // The index goes up along the row, so each chip is told its position in it.
        chip->showWordProgress(index++);
    }
}

void QuestionSiriesWin::fitFieldsToWords()
{
    // The last chip stands on the lowest line, and its y is negative below the top. At -100 the
    // field is 170 high and the step field begins at -280; without chips the values are 70 and
    // -180.
    const double lastChipY = wordFillerButtons.empty() ? 0 : wordFillerButtons.back()->node().anchoredPosition().y;
    wordFieldBack.setHeight(lastLineHeight - lastChipY);
    gameBtnsFieldBack.setOffsetMax({gameBtnsFieldBack.offsetMax().x, -wordFieldTop - wordFieldBack.height()});

    const Node& panel = leftPanel->node();
    // Measured after the step field has moved, as the buttons and the panel move with it. Adding
    // half the height gives the top edge provided that the pivot is at the centre.
    const double panelTop = panel.worldPosition().y + panel.height() / 2;
    const auto heightOf = [&](int slot) { return gameBtns[slot]->node().worldPosition().y - panelTop; };
    // The circles stand level with the first, fourth and last buttons, top to bottom, as the panel
    // requires.
    leftPanel->setPositions(heightOf(0), heightOf(3), heightOf(5));
}

void QuestionSiriesWin::withPointsSort(std::vector<QuestionFullInfo>& words)
{
    sortByTrouble(words, [](const QuestionHistory& history) {
        return Trouble{errorsThatCount(history.errors(), history.points()), history.hints(), history.points()};
    });
}
