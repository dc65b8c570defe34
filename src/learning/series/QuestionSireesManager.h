#pragma once

#include "engine/scene/Ref.h"
#include "storage/records/GameType.h"
#include "storage/records/Question.h"
#include "storage/records/QuestionAnswer.h"
#include "ui/WindowType.h"

#include <memory>
#include <optional>
#include <vector>

class LearnWordWindow;
class QuizWin;
class SessionInfo;
class Waiter;
class Window;
struct ChallengesInfo;
struct QuestionHistory;

/// Runs one series of questions: chooses the words, opens the exercise window, hands it one question at a time, records
/// the answers and ends the series as its kind requires.
///
/// The windows of a series share the engine and so keep it alive; whoever only starts one need not hold on to it:
/// `QuestionSireesManager::create()->StartExam(5, 1);`
class QuestionSireesManager : public std::enable_shared_from_this<QuestionSireesManager> {
public:
    enum class QuestionSiriesType {
        /// One turn on a cell of the duel board.
        OnLinePVP = 0,
        /// A rating battle against a recorded opponent.
        OffLinePVP = 1,
        /// The run that sets the learner's own rating record.
        UpdateOfflinePVP = 2,
        Repeate = 3,
        Exam = 4,
        /// The test that decides a change of the rating course.
        ChangeCourse = 5,
        Lesson = 6,
        /// One step of a personal word list.
        SpecLesson = 7,
        None = 8,
    };

    /// The hints that a reward grants at once.
    static constexpr int hintReward = 5;
    static constexpr int topExamDifficalty = 3;

    static std::shared_ptr<QuestionSireesManager> create();

    // Starting.

    /// Binds the engine to a lesson or personal list, whose steps `StartSessionStep` then runs.
    void SetSessionInfo(std::shared_ptr<SessionInfo> si);
    void StartSessionStep(GameType type);
    void StartRepeateSession(int levelNumber);
    /// The difficulty `dif` is 1 to 3.
    void StartExam(int number, int dif);
    void StartChangeCourseSession(int chapter);
    void StartOfflinePVPSession(std::shared_ptr<ChallengesInfo> battle);
    void StartUpdateOfflinePVPQuestionsSession();
    /// A defence passes the attacker's answers on the cell, and is asked the same words.
    void StartPVPSession(const QString& challengeId, int questionCount, int i, int j,
                         const std::optional<std::vector<QuestionAnswer>>& attack = {});
    void DropState();

    /// Draws the exam's words, once its lessons are done or, with `forse`, at once.
    static void createExamSession(int number, bool forse);

    // For the exercise windows.

    /// `answerTime` is in seconds. The series does not advance until `NextQuestion`.
    void setAnswer(const QString& questionId, double answerTime, int hintsUsed, bool isRight, int errorCount,
                   bool isTimeOut = false);
    /// Presents the next question, or ends the series when none is left.
    void NextQuestion();
    /// Ends the series at once.
    void stopGame();
    /// Stores what a series that is left early has reached, and activates the current window.
    void saveSirees();

    Question getCurrentQuestion() const;
    const std::vector<Question>& getQuestionsForAnswer() const { return questions; }
    /// The words of the lesson or list but those given; in other kinds of series, `questions`.
    std::vector<Question> getQuestions(const std::vector<QString>& without = {}) const;

    int questionsCount() const;
    /// Counted from 1; 0 before the first question.
    int questionNumber() const { return _questionNumber; }
    bool isHintActive() const;
    /// The hints left.
    int hintCount() const { return isHintActive() ? _hintCount : 0; }
    void setHintCount(int count);
    /// Seconds for a question; 0 for no limit.
    int time_sec() const;
    /// How many variants a choice offers.
    int answersCount() const;

    bool isRuToEn() const { return gameType == GameType::GameTypeVariants; }
    bool isPvp() const { return questionSiriesType == QuestionSiriesType::OnLinePVP; }
    bool isOfflinePvp() const { return questionSiriesType == QuestionSiriesType::OffLinePVP; }
    bool isUpdateOfflinePvp() const { return questionSiriesType == QuestionSiriesType::UpdateOfflinePVP; }
    bool isRepeateSession() const { return questionSiriesType == QuestionSiriesType::Repeate; }
    bool isExamSession() const { return questionSiriesType == QuestionSiriesType::Exam; }
    bool isChangeCourseSession() const { return questionSiriesType == QuestionSiriesType::ChangeCourse; }
    bool isLesson() const { return questionSiriesType == QuestionSiriesType::Lesson; }
    bool isSpecLesson() const { return questionSiriesType == QuestionSiriesType::SpecLesson; }
    /// A duel turn, a rating battle or a record run.
    bool isCompetitive() const { return isPvp() || isOfflinePvp() || isUpdateOfflinePvp(); }

    static WindowType quizWindowTypeForGameType(GameType type);

    /// In the order they are asked.
    std::vector<Question> questions;
    std::vector<QuestionAnswer> answers;
    /// The duel or rating battle.
    std::shared_ptr<ChallengesInfo> challenge;
    int mapElemI = 0;
    int mapElemJ = 0;
    int pvpQuestionCount = 0;
    /// On the game clock.
    double siriesStartTime = 0;
    /// The lesson; in a rating-course test, the course.
    int stage_number = 0;
    std::shared_ptr<SessionInfo> sessionInfo;
    int examDifficalty = 0;
    int examNumber = 0;
    int incorrectAnswers = 0;
    Ref<QuizWin> currentQuestionWin;
    Ref<LearnWordWindow> currentLearnWin;
    GameType gameType = GameType::GameTypeVariants;
    QuestionSiriesType questionSiriesType = QuestionSiriesType::None;

private:
    QuestionSireesManager() = default;

    static std::vector<Question> wordsOf(const std::vector<QuestionHistory>& histories);
    bool isChoice() const;
    bool isTooSlowForExam(const QString& questionId, double answerTime) const;
    int rightAnswersCount() const;
    void setQuestionNumber(int number);
    void clearStep(GameType type);
    void begin();
    void presentQuestion();
    void presentCard();
    void endSeries();
    void closeExercise(bool activateNext);
    void closeExerciseAndOrigin();
    void closeOrigin();

    // LearningSeries.cpp
    std::vector<Question> wordsLeftInStep() const;
    void addStepResult();
    void storeSession();
    void learnSessionEnd();
    void lessonSessionEnd();
    void showLessonComplete(bool levelUp);
    void showStepResult(bool levelUp);
    /// Takes back what a series that could not be stored added to the lesson's record, and returns to the lesson.
    void dropUnstored(const SessionInfo& before);
    void specLessonSessionEnd();
    void repeateSessionEnd();
    void examSessionEnd();
    void showExamResult();

    // CompetitiveSeries.cpp
    void prepareRatingRun(QuestionSiriesType kind, GameType type);
    void changeCourseSessionEnd();
    void offlinePVPSessionEnd();
    void finishRatingBattle();
    void pvpSessionEnd();
    void finishDuel(const ChallengesInfo& duel, Waiter& storing);

    /// The window that the series was started from.
    Ref<Window> _origin;
    int _hintCount = 0;
    int _questionNumber = 0;
    bool _ended = false;
};
