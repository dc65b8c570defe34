/*
 * Runs a question with up to four variants: SetQuestion lets QuizWin reset the window, then draws
 * the words and puts them on the buttons. The questions vector and variantBtns share their
 * indexes, so a click leads straight to the word behind it. A variant is judged by captionOf, the
 * same text that its button shows. answerBtnClick colours the buttons and hands the outcome to
 * finishQuestion, which ends the answering.
 */
#include "learning/exercises/FirstTypeQuiz.h"

#include "app/base/TestDevice.h"
#include "app/base/Utils.h"
#include "learning/exercises/parts/AnswerFeedback.h"
#include "learning/exercises/parts/WordTexts.h"
#include "learning/series/QuestionSireesManager.h"
#include "learning/tutorial/TutorialController.h"
#include "storage/content/QuestionsConfig.h"
#include "ui/WinManager.h"
#include "vocabulary/sound/SoundManager.h"

REGISTER_COMPONENT(FirstTypeQuiz);

namespace {

constexpr int shuffleMoves = 10;
constexpr int variantsHiddenByHint = 2;
constexpr double sentenceDrop = 50;
constexpr double soundRetryDelay = 0.3;
constexpr double rightPulseScale = 1.03;

} // namespace

void FirstTypeQuiz::Awake()
{
    for (int index = 0; index < std::ssize(variantBtns); ++index)
        variantBtns[index].onClick(this, [this, index] { answerBtnClick(index); });
}

void FirstTypeQuiz::Start()
{
    QuizWin::Start();
    if (qsm->gameType == GameType::GameTypeSentece) {
        questionText.setShift({0, -sentenceDrop});
        soundButton.setActive(false);
    }
}

void FirstTypeQuiz::SetQuestion(const Question& question)
{
    _highlight.stop();
    QuizWin::SetQuestion(question);
    drawVariants();
    showVariants();
    // In the other direction the English words are the variants, and playing the asked one
    // unprompted would name the answer.
    if (qsm->isRuToEn() && !TutorialController::isActiveTutorial())
        autoPlayWord();
    // A test device answers by itself and picks the asked word. The click waits for the working
    // state, since answerBtnClick ignores clicks while the window is still appearing.
    if (Quorvin::TestDeviceChecker::IsTestDeivce()) {
        const auto asked = std::ranges::find(questions, question.questionId, &Question::questionId);
        startRoutine(whenWorking([this, index = int(asked - questions.begin())] { answerBtnClick(index); }));
    }
}

void FirstTypeQuiz::drawVariants()
{
    // The asked word comes first, so it survives the cut.
    questions = QuestionsConfig::instance().getVariantsFor(currentQuestion);
    // With answersCount 6 the four buttons set the limit; with 3 words on offer, three remain.
    const int wanted = std::clamp(qsm->answersCount(), 1, int(variantBtns.size()));
    questions.resize(std::min(wanted, int(questions.size())));
    for (int move = 0; move < shuffleMoves; ++move) {
        // Each move takes one word out and puts it at the end: A B C D with B chosen becomes A C D
        // B.
        const auto moved = questions.begin() + Utils::RandomValue(0, int(questions.size()));
        std::rotate(moved, moved + 1, questions.end());
    }
}

void FirstTypeQuiz::showVariants()
{
    variantColumn.set("count", int(questions.size()));
    // The previous question may have left buttons coloured, disabled or hidden by a hint, so each
    // one is reset in full.
    for (int index = 0; index < std::ssize(variantBtns); ++index) {
        const Button& button = variantBtns[index];
        const bool exists = index < std::ssize(questions);
        button.setActive(exists);
        button.setInteractable(true);
        button.label().setText(exists ? captionOf(questions[index]) : QString());
        paint(index, Color::white(), Color::black());
    }
}

QString FirstTypeQuiz::captionOf(const Question& word) const
{
    if (qsm->isRuToEn())
        return word.questionNativ();
    const QString english = WordTexts::english(word);
    return qsm->gameType == GameType::GameTypeSentece ? WordTexts::withoutLeadingTo(english) : english;
}

bool FirstTypeQuiz::isRightVariant(int index) const
{
    return captionOf(questions.at(index)) == captionOf(currentQuestion);
}

void FirstTypeQuiz::answerBtnClick(int choisenBtnId)
{
    SoundManager::instanse().clickSound();
    // Clicks while the window appears or after an answer make a sound but count for nothing.
    if (!isWorking())
        return;
    const bool right = isRightVariant(choisenBtnId);
    if (right) {
        AnswerFeedback::pulse(this, variantBtns[choisenBtnId], rightPulseScale);
    } else {
        paint(choisenBtnId, WinManager::redColor, Color::white());
        AnswerFeedback::shake(this, variantBtns[choisenBtnId]);
    }
    // Colours each variant with the right caption, so a wrong choice still shows the learner what
    // was right.
    for (int index = 0; index < std::ssize(questions); ++index) {
        if (isRightVariant(index))
            paint(index, WinManager::greenColor, Color::white());
        variantBtns[index].setInteractable(Quorvin::TestDeviceChecker::IsTestDeivce());
    }
    finishQuestion(right, right ? 0 : 1);
}

void FirstTypeQuiz::paint(int index, Color back, Color caption)
{
    variantBtns[index].setColor(back);
    variantBtns[index].label().setColor(caption);
}

void FirstTypeQuiz::soundBtn()
{
    // In a sentence the word is the answer.
    if (qsm->gameType != GameType::GameTypeSentece && !postponeSound(soundRetryDelay))
        _highlight.play(currentQuestion);
}

void FirstTypeQuiz::AfterAdHintAction()
{
    QuizWin::AfterAdHintAction();
    std::vector<Button> wrongOnes;
    // Buttons hidden by an earlier hint are left out: with four variants and one of them right,
    // the first hint hides two and a second hint the last wrong one.
    for (int index = 0; index < std::ssize(questions); ++index) {
        if (variantBtns[index].isActiveInScene() && !isRightVariant(index))
            wrongOnes.push_back(variantBtns[index]);
    }
    Utils::Shuffle(wrongOnes);
    wrongOnes.resize(std::min(variantsHiddenByHint, int(wrongOnes.size())));
    for (const Button& button : wrongOnes)
        button.setActive(false);
}
