#pragma once

#include "storage/records/Question.h"
#include "ui/Window.h"

class AutoSoundToggle;
class LikedButton;
class QuestionSireesManager;
class StepProgress;

/// Base of the exercise windows: the question, the word's points, the progress of the series, the timer and the hints.
///
/// One question goes Work (the answer area is live) → VariantClicked (a short pause) → ResultWinShow (the result pop-up
/// is open), and the engine's next `SetQuestion` returns to Work. The first question arrives before `Start`.
class QuizWin : public Window {
public:
    QuizWin();

    void setQuestionSireesManager(std::shared_ptr<QuestionSireesManager> engine) { qsm = std::move(engine); }
    virtual void SetQuestion(const Question& question);
    /// Takes the time allowed for the question from the engine.
    void setTime();
    /// The opponent's bar of a rating battle.
    virtual void SetEnemyResult(int enemyRes, const QString& enemyName);
    /// Grants the engine's hint reward and takes the first of those hints.
    void Reward();

    const Question& getQuestion() const { return currentQuestion; }
    Vec2 getHintBtnPos() const { return hintBtn.worldPosition(); }

    void active() override;
    void backClicked() override;
    bool allowsServerMessage(ServMessType) const override { return false; }

    std::shared_ptr<QuestionSireesManager> qsm;

protected:
    void Start() override;
    void Update() override;

    virtual void soundBtn();
    /// Counts the hint. Overrides call this first and then give it.
    virtual void AfterAdHintAction();
    virtual QString titleKey() const;
    /// Whether the back button may offer to leave now.
    virtual bool canBeLeft() const { return isWorking(); }

    /// Reports the final answer to the question and starts the pause before its result.
    void finishQuestion(bool isRight, int errors);
    /// Runs `action` as soon as the question takes answers: at once, or for the first question after the appearing.
    Routine whenWorking(std::function<void()> action);
    /// Has `soundBtn` run shortly, if the learner wants words pronounced unasked.
    void autoPlayWord();
    /// While something covers the window, has `soundBtn` run again after `delay` and answers true.
    bool postponeSound(double delay);
    /// Shows the title in place of the timer.
    void showTitle(const QString& key);

    Question currentQuestion;
    /// Seconds spent on the question.
    double time = 0;
    double pauseToResultWin = 0;
    /// Wrong letters or keys on the question.
    int errorCount = 0;

    Label questionText{this, "questionText", Presence::Optional};
    Button soundButton{this, "soundButton", &QuizWin::soundBtn, Presence::Optional};
    Ref<StepProgress> lessonProgress;
    Ref<AutoSoundToggle> autoSoundOffBtn;

private:
    void showWordProgress();
    void showQuestionText();
    void showControls();
    void showSeriesProgress();
    void showRatingProgress();
    void showScore(const Image& bar, const Label& label, int rightAnswers) const;
    bool runsOutOfTime() const;
    bool canBeSavedHalfWay() const;
    int wordPoints() const;
    void showPoints(double points) const;

    void timeTick();
    void AddTimeForWordProgress();
    Routine animateWordProgress(int from, int to);
    void showResultWin();

    void hintClicked();
    void UpdateHintUI();
    void showHintTutor();
    void scheduleSound(double delay);
    void leave();

    Button backBtn{this, "backButton", &QuizWin::backClicked};
    Label titleLabel{this, "title"};
    Label transcriptionText{this, "transcriptionText", Presence::Optional};
    Image wordProgressFiller{this, "wordProgressFiller", Presence::Optional};
    Label wordProgressLabel{this, "wordProgressLabel", Presence::Optional};
    Ref<LikedButton> likeButtonControll;

    /// Holds the label and the gauge.
    Node timeBack{this, "timeBack"};
    Label timeLabel{this, "timeLabel"};
    Image timeProgress{this, "timeProgress"};

    Node pvpLessonProgressBack{this, "pvpLessonProgressBack"};
    Label playerCurrentQuestion{this, "playerCurrentQuestion"};
    Image playerLessonProgress{this, "playerScore/bar"};
    Label playerLessonProgressName{this, "playerScore/name"};
    Label playerAllQuestion{this, "playerScore/score"};
    Image enemyLessonProgress{this, "enemyScore/bar"};
    Label enemyLessonProgressName{this, "enemyScore/name"};
    Label enemyAllQuestion{this, "enemyScore/score"};

    Button hintBtn{this, "hintButton", &QuizWin::hintClicked, Presence::Optional};
    Node hintBadge = hintBtn.find("badge");
    Label hintCountLabel{hintBadge.find("count")};

    double maxTime = 0;
    bool isWin = false;
    bool timeIsUp = false;
    /// Hints used on the question.
    int hintCount = 0;
    /// The word's points when the question was shown.
    int oldPoints = 0;
    RoutineHandle _comingSound;
};
