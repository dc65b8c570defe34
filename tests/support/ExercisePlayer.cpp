/*
 * Turns a right or wrong answer into taps or speech for the exercise that is open. The methods
 * that act first go through awaitQuestion, which runs the app until the exercise takes input; the
 * type of the window then decides how to answer. The expected word is read from the exercise
 * itself, so a caller need not know it.
 */
#include "support/ExercisePlayer.h"

#include "engine/core/Error.h"
#include "learning/exercises/FirstTypeQuiz.h"
#include "learning/exercises/LearnWordWindow.h"
#include "learning/exercises/pairs/SortQuizWin.h"
#include "learning/exercises/spelling/FullKeyboardCustom.h"
#include "learning/tutorial/TutorialController.h"
#include "support/fakes/FakeSpeechRecognizer.h"
#include "ui/WinManager.h"

Ref<Window> ExercisePlayer::openExercise() const
{
    // A quiz anywhere in the stack wins over a learning card; with neither, the result is empty.
    if (const Ref<QuizWin> quiz = WinManager::instance().findWindowInStack<QuizWin>())
        return quiz;
    return WinManager::instance().findWindowInStack<LearnWordWindow>();
}

bool ExercisePlayer::isPlaying() const
{
    return bool(openExercise());
}

Ref<Window> ExercisePlayer::awaitQuestion()
{
    const Ref<Window> exercise = openExercise();
    if (!exercise)
        throw Error("No exercise is open; the current window is " + app.currentWindow());
    // While a tutorial is active the condition stays false, even with the exercise on top. A
    // working window other than the exercise is sent away with back, and the wait goes on until
    // the tutorial ends or the time limit throws.
    app.runUntil([&] {
        const Ref<Window> current = WinManager::instance().getCurrentWindow();
        if (!TutorialController::isActiveTutorial())
            return current == exercise && exercise->isWorking();
        if (current != exercise && current->isWorking())
            app.back();
        return false;
    });
    return exercise;
}

Question ExercisePlayer::word()
{
    const Ref<Window> exercise = awaitQuestion();
    if (const auto card = exercise.as<LearnWordWindow>())
        return card->getQuestion();
    if (const auto pairs = exercise.as<SortQuizWin>())
        return pairs->wordsLeft().at(0);
    return exercise.as<QuizWin>()->getQuestion();
}

void ExercisePlayer::answer(Answer answer)
{
    answerAndStay(answer);
    if (app.currentWindow() == "AnswerResultPopup")
        app.tap("AnswerResultPopup/okButton");
}

void ExercisePlayer::answerAndStay(Answer answer)
{
    const Ref<Window> exercise = awaitQuestion();
    if (exercise.as<LearnWordWindow>())
        return app.tap("nextButton");
    if (exercise.as<SortQuizWin>())
        return matchPair(answer);

    // One try need not settle the question, so the same kind of answer is repeated until the
    // window stops working: a four-letter word spelled rightly takes four rounds.
    while (exercise->isWorking()) {
        if (exercise.as<FirstTypeQuiz>())
            chooseVariant(answer);
        else if (exercise.as<SpellingQuizWin>())
            tapLetter(answer);
        else
            speak(answer);
    }
    app.waitFor("AnswerResultPopup");
}

void ExercisePlayer::finishSeries(const std::set<int>& wrongAnswers)
{
    const Ref<Window> exercise = awaitQuestion();
    // Numbers count calls of answer, not words: among pairs, {1} makes call 1 a wrong tap and
    // leaves that word open for a later call.
    for (int number = 1; exercise && !exercise->isPulled(); ++number)
        answer(wrongAnswers.contains(number) ? Answer::Wrong : Answer::Right);
}

void ExercisePlayer::chooseVariant(Answer answer)
{
    const auto quiz = openExercise().as<FirstTypeQuiz>();
    tapCaption(quiz->node().find("variants").children(), quiz->captionOf(quiz->getQuestion()), answer);
}

void ExercisePlayer::tapLetter(Answer answer)
{
    const auto quiz = awaitQuestion().as<SpellingQuizWin>();
    // tapCaption compares exactly, hence the upper case.
    const QChar expected = quiz->expectedCharacter().toUpper();
    tapCaption(quiz->node().find("alphabetPlaceAnchor").children(), expected, answer);
}

void ExercisePlayer::matchPair(Answer answer)
{
    constexpr double pairMoveSeconds = 0.3;
    const auto pairs = openExercise().as<SortQuizWin>();
    // Read once before the first tap, so that both columns are searched for the same word.
    const Question asked = word();
    const auto openOnes = [&](const QString& name) {
        std::vector<Node> column = app.findAll("SortQuizWin/" + name);
        std::erase_if(column, [](const Node& elem) { return elem.component<WordSortElem>()->choisen(); });
        return column;
    };
    // The English side is tapped rightly even for a wrong answer; only the translation differs.
    tapCaption(openOnes("word"), asked.question_en, Answer::Right);
    tapCaption(openOnes("translation"), asked.questionNativ(), answer);
    app.runFor(pairMoveSeconds);
    if (pairs->wordsLeft().empty()) {
        // The last pair closes the window, after which the reference may be empty.
        app.runUntil([&] { return !pairs || pairs->isPulled(); });
        app.settle();
    }
}

void ExercisePlayer::speak(Answer answer)
{
    const QString right = word().questionWhithoutPrefix();
    app.tap("speakButton");
    // The recognizer has to be recording before it is told what it hears.
    app.runUntil([&] { return app.device.recognizer->isRecording(); });
    app.device.recognizer->say(answer == Answer::Right ? right : "not " + right);
    app.settle();
    if (app.currentWindow() == "TopInfoPopup")
        app.tap("TopInfoPopup/body");
}

void ExercisePlayer::tapCaption(const std::vector<Node>& controls, const QString& caption, Answer answer)
{
    for (const Node& control : controls) {
        const Button button(control);
        const bool matches = button.label().text() == caption;
        // With the caption "cat", Right taps the first enabled "cat" and Wrong the first enabled
        // control that says something else.
        if (button.isActiveInScene() && button.isInteractable() && matches == (answer == Answer::Right))
            return app.tap(button);
    }
    throw Error(
        formatText("Nothing is left to tap that is {0}\"{1}\"", answer == Answer::Right ? "" : "not ", caption));
}

void ExercisePlayer::takeHint()
{
    awaitQuestion();
    app.tap("hintButton");
}

void ExercisePlayer::leave()
{
    // Found out before the tap, since the window may be gone afterwards. Only a quiz asks for
    // confirmation.
    const bool asksFirst = bool(awaitQuestion().as<QuizWin>());
    app.tap("backButton");
    if (asksFirst)
        app.tap("secondButton");
}
