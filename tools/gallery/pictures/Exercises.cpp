/*
 * Pictures of the exercises in lessons, duels and speech. Lesson steps are started by type and
 * answered three times before the picture's own last action, while the other kinds are started
 * with a chosen list of words. Where a picture depends on a certain moment, the setup runs the app
 * up to it and then holds still.
 */
#include "gallery/Gallery.h"

#include "learning/exercises/QuizWin.h"
#include "storage/DBBehaviour.h"
#include "storage/content/QuestionsConfig.h"
#include "support/ExercisePlayer.h"
#include "support/SeriesStarter.h"

using enum GameType;
using enum ExercisePlayer::Answer;
using SeriesStarter::Kind;

namespace {

constexpr int lesson = 3;
/// Long enough for the word to have been pronounced.
constexpr double quietAfter = 2;

/// A lesson's step after three answers, one of them wrong.
ExercisePlayer playIntoStep(AppDriver& app, GameType type)
{
    app.start();
    SeriesStarter::lessonStep(type, lesson);
    ExercisePlayer player(app);
    // The wrong answer in the middle gives the step both outcomes to show; the picture then
    // continues with the question after these three.
    for (const auto answer : {Right, Wrong, Right})
        player.answer(answer);
    app.runFor(quietAfter);
    return player;
}

// Taps one right and one wrong letter, so the word is left unfinished with a mistake in it.
void spellWithMistake(ExercisePlayer player)
{
    for (const auto answer : {Right, Wrong})
        player.tapLetter(answer);
}

std::vector<Question> lessonWords()
{
    return QuestionsConfig::instance().getQuestionByLesson(lesson);
}

void spellLongestWord(AppDriver& app, GameType type)
{
    app.start();
    // The pattern ".*" rules out no word, so the longest of the course is taken, to test the
    // layout at its tightest.
    SeriesStarter::ask({SeriesStarter::longestCourseWord(".*")}, type, Kind::Lesson);
    spellWithMistake(ExercisePlayer(app));
}

} // namespace

PICTURE(ExerciseCard)
{
    playIntoStep(app, GameTypeLearn);
}

PICTURE(ExerciseChoice)
{
    playIntoStep(app, GameTypeVariants);
}

PICTURE(ExerciseRightAnswer)
{
    // A fourth answer that stays on its question, so the marked choice is what the picture shows.
    playIntoStep(app, GameTypeVariants).answerAndStay(Right);
}

PICTURE(ExercisePairs)
{
    playIntoStep(app, GameTypeSort).answer(Wrong);
}

PICTURE(ExerciseListening)
{
    spellWithMistake(playIntoStep(app, GameTypeSound));
}

PICTURE(ExerciseLetters)
{
    spellWithMistake(playIntoStep(app, GameTypeKeyboard));
}

PICTURE(ExerciseKeyboard)
{
    spellWithMistake(playIntoStep(app, GameTypeFullKeyboard));
}

PICTURE(ExerciseListeningLongWord)
{
    spellLongestWord(app, GameTypeSound);
}

PICTURE(ExerciseKeyboardLongWord)
{
    spellLongestWord(app, GameTypeFullKeyboard);
}

PICTURE(ExerciseLeaveQuestion)
{
    // The hint is taken before going back, so the exercise is left in the middle of a question.
    playIntoStep(app, GameTypeVariantsReverse).takeHint();
    app.back();
}

PICTURE(ExerciseDuelSentence)
{
    app.start();
    SeriesStarter::ask(lessonWords(), GameTypeSentece, Kind::OnLinePVP);
    ExercisePlayer(app).answer();
    app.runFor(9);
    // Without this the gallery would run the app for another 1.5 seconds and show a later moment
    // than the ninth second.
    holdStill();
}

PICTURE(ExerciseRatingBattle)
{
    app.start();
    // The opponent's result is set before the first answer is given, so it is there throughout the
    // battle.
    SeriesStarter::ask(lessonWords(), GameTypeVariants, Kind::OffLinePVP)
        ->currentQuestionWin->SetEnemyResult(7, "Marina");
    for (const auto answer : {Right, Wrong, Right, Right})
        ExercisePlayer(app).answer(answer);
    app.runFor(4);
    holdStill();
}

PICTURE(ExerciseTimeIsUp)
{
    app.start();
    SeriesStarter::ask(lessonWords(), GameTypeVariants, Kind::OnLinePVP);
    // No answer is given; the setup just waits until the result pop-up comes up by itself.
    app.waitFor("AnswerResultPopup");
}

PICTURE(ExerciseSpeech)
{
    app.start();
    SeriesStarter::speech(lessonWords());
    app.runFor(quietAfter);
}
