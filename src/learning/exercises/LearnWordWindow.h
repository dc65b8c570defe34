#pragma once

#include "learning/exercises/parts/WordHighlight.h"
#include "storage/records/Question.h"
#include "ui/Window.h"

class AutoSoundToggle;
class ExampleSentence;
class QuestionSireesManager;
class StepProgress;

/// The learning step: one card for each word, which the learner either takes on or marks as known.
class LearnWordWindow : public Window {
public:
    LearnWordWindow();

    void setQuestionSireesManager(std::shared_ptr<QuestionSireesManager> engine) { qsm = std::move(engine); }
    /// Whether the learner has been through all these cards before.
    void setItsLearned(bool t) { itsLearned = t; }
    /// Shows card number `cur`, counted from 1, of `all`.
    void setQuestion(const Question& word, int cur, int all);
    const Question& getQuestion() const { return q; }

    void backClicked() override;

private:
    void showCaptions();
    void showProgress(int cur, int all);
    void soundBtn() { _highlight.play(q); }
    void nextClicked();
    void knownClicked();
    void passCard();

    Button backButton{this, "backButton", &LearnWordWindow::backClicked};
    Node card{this, "card"};
    Label wordLabel{this, "wordLabel"};
    Label transcriptionLabel{this, "transcriptionLabel"};
    Label answerLabel{this, "answerLabel"};
    Button soundButton{this, "soundButton", &LearnWordWindow::soundBtn};
    Button nextButton{this, "nextButton", &LearnWordWindow::nextClicked};
    Button knownWordBtn{this, "knownButton", &LearnWordWindow::knownClicked};
    Label nextLabel = nextButton.label();
    Label knownLabel = knownWordBtn.label();
    Ref<StepProgress> stepProgress;
    Ref<ExampleSentence> example;
    Ref<AutoSoundToggle> autoSoundToggle;

    WordHighlight _highlight{wordLabel};
    RoutineHandle _comingSound;
    bool itsLearned = false;
    Question q;
    std::shared_ptr<QuestionSireesManager> qsm;
};
