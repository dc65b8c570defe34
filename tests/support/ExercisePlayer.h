#pragma once

#include "storage/records/Question.h"
#include "support/AppDriver.h"

#include <set>

class Window;

/// Answers whichever exercise or learning card is on screen, by real taps. Tutorial messages in the way are dismissed.
///
///     ExercisePlayer player(app);
///     SeriesStarter::lessonStep(GameType::GameTypeVariants); // or a tap on the lesson screen
///     player.finishSeries({3, 7}); // the third and the seventh answer are wrong
class ExercisePlayer {
public:
    enum class Answer { Right, Wrong };

    explicit ExercisePlayer(AppDriver& app) : app(app) {}

    /// Whether an exercise or a learning card is open, covered or not.
    bool isPlaying() const;
    /// The word that is asked now; among pairs, the first that is still open.
    Question word();

    /// Answers one question and moves on to the next, or out of the series.
    ///
    /// A wrong answer is the wrong variant, three wrong letters or four wrong utterances. Among pairs it is one wrong
    /// tap, after which the word is still open. A learning card is passed either way, and a word of one letter
    /// cannot be built wrongly.
    void answer(Answer answer = Answer::Right);
    /// The same, but leaves the result pop-up open.
    void answerAndStay(Answer answer = Answer::Right);
    /// Plays until the exercise has closed. The answers with these numbers, counted from 1, are wrong.
    void finishSeries(const std::set<int>& wrongAnswers = {});

    /// In a spelling exercise: taps the next letter, or one that is not.
    void tapLetter(Answer answer);
    void takeHint();
    /// Leaves by the back button, and confirms.
    void leave();

private:
    Ref<Window> openExercise() const;
    /// Waits until the exercise takes an answer.
    Ref<Window> awaitQuestion();
    void chooseVariant(Answer answer);
    void matchPair(Answer answer);
    void speak(Answer answer);
    /// Taps the first enabled control of that name whose caption is, or for a wrong answer is not, `caption`.
    void tapCaption(const std::vector<Node>& controls, const QString& caption, Answer answer);

    AppDriver& app;
};
