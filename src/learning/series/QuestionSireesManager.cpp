/*
 * Drives every kind of series through one loop. A start method sets the kind, the exercise type
 * and the words, and then calls begin(), which presents the first question. The exercise window
 * reports each result through setAnswer and asks for more through NextQuestion, until the count is
 * reached and endSeries picks the end method for the kind. The kind and the exercise type also
 * decide hints, time limits and the window used, so both must be set before begin().
 */
#include "learning/series/QuestionSireesManager.h"

#include "app/base/AppConfig.h"
#include "app/base/ConfigManager.h"
#include "app/base/Session.h"
#include "learning/exercises/LearnWordWindow.h"
#include "learning/exercises/QuizWin.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "storage/content/Localization.h"
#include "storage/content/QuestionsConfig.h"
#include "ui/UIManager.h"
#include "ui/WinManager.h"
#include "vocabulary/sound/SoundManager.h"

using enum GameType;
using enum QuestionSireesManager::QuestionSiriesType;

namespace {

constexpr int usualVariantCount = 4;
constexpr int spellingHints = 3;

} // namespace

std::shared_ptr<QuestionSireesManager> QuestionSireesManager::create()
{
    // The constructor is private, so std::make_shared cannot be used. The object must be owned by
    // a shared_ptr, because the windows receive it through shared_from_this().
    return std::shared_ptr<QuestionSireesManager>(new QuestionSireesManager);
}

void QuestionSireesManager::DropState()
{
    // Reset before clearStep: with no kind set hints are inactive, so the hint count stays at the
    // 0 given below.
    questionSiriesType = None;
    stage_number = 0;
    _hintCount = 0;
    clearStep(GameTypeVariants);
}

void QuestionSireesManager::clearStep(GameType type)
{
    questions.clear();
    answers.clear();
    currentQuestionWin = nullptr;
    currentLearnWin = nullptr;
    // Set before the question number, whose setter picks the number of hints by exercise type.
    gameType = type;
    incorrectAnswers = 0;
    setQuestionNumber(0);
}

void QuestionSireesManager::begin()
{
    // Taken before the exercise window opens, which would otherwise be the current one.
    _origin = WinManager::instance().getCurrentWindow();
    // Lowered again so that the same engine can run and end another step.
    _ended = false;
    siriesStartTime = Session::instance().gameTime;
    // A lesson's clips are at hand since its screen opened.
    if (!isLesson() && !isSpecLesson())
        SoundManager::instanse().LoadSounds(questions);
    NextQuestion();
}

void QuestionSireesManager::NextQuestion()
{
    // With 3 questions, the first three calls present one each and the fourth ends the series. An
    // empty series ends on its first call, before any window opens.
    if (_questionNumber >= questionsCount()) {
        endSeries();
        return;
    }
    setQuestionNumber(_questionNumber + 1);
    if (gameType == GameTypeLearn)
        presentCard();
    else
        presentQuestion();
}

void QuestionSireesManager::presentQuestion()
{
    // The window is opened for the first question and reused for the rest.
    if (_questionNumber == 1) {
        currentQuestionWin = UIManager::Show<QuizWin>(quizWindowTypeForGameType(gameType));
        currentQuestionWin->setQuestionSireesManager(shared_from_this());
    } else if (isLesson()) {
        // Recorded from the second question on, so a lesson left at its first question is not
        // counted as tried.
        tryStoring([&] { lw().setLessonTry(stage_number); });
    }
    currentQuestionWin->SetQuestion(getCurrentQuestion());
    if (isCompetitive())
        currentQuestionWin->setTime();
}

void QuestionSireesManager::presentCard()
{
    if (_questionNumber == 1) {
        // Cards read the session, so a learn step needs SetSessionInfo first.
        const int seen = sessionInfo->getGameInfo(GameTypeLearn).getRightAnswersCount();
        currentLearnWin = UIManager::Show<LearnWordWindow>(WindowType::WindowTypeLearnWordWindow);
        currentLearnWin->setItsLearned(seen == Quorvin::AppConfig::WordsInLessonCount);
        currentLearnWin->setQuestionSireesManager(shared_from_this());
    }
    currentLearnWin->setQuestion(getCurrentQuestion(), _questionNumber, questionsCount());
}

void QuestionSireesManager::stopGame()
{
    // Moves past the last question, so that a later NextQuestion presents nothing more.
    setQuestionNumber(questionsCount());
    endSeries();
}

void QuestionSireesManager::endSeries()
{
    // The flag is raised before the end method runs, so a second call during or after it does
    // nothing and no result is stored twice.
    if (std::exchange(_ended, true))
        return;
    switch (questionSiriesType) {
    case Lesson: return gameType == GameTypeLearn ? learnSessionEnd() : lessonSessionEnd();
    case SpecLesson: return gameType == GameTypeLearn ? learnSessionEnd() : specLessonSessionEnd();
    case Repeate: return repeateSessionEnd();
    case Exam: return examSessionEnd();
    case ChangeCourse: return changeCourseSessionEnd();
    case OffLinePVP:
    case UpdateOfflinePVP: return offlinePVPSessionEnd();
    case OnLinePVP: return pvpSessionEnd();
    case None: return;
    }
}

// A series opens at most one of the two windows; the other reference is null. Pass false when
// another window is shown right afterwards.
void QuestionSireesManager::closeExercise(bool activateNext)
{
    WinManager::instance().PullWin(currentQuestionWin, activateNext);
    WinManager::instance().PullWin(currentLearnWin, activateNext);
}

void QuestionSireesManager::closeExerciseAndOrigin()
{
    // An empty series has opened nothing, and leaves the learner where they are.
    if (_questionNumber > 0)
        closeOrigin();
    closeExercise(true);
}

void QuestionSireesManager::closeOrigin()
{
    // The bottom window of the stack stays open, even if the series started there.
    if (_origin != WinManager::instance().getBottomWin())
        WinManager::instance().PullWin(_origin, true);
}

void QuestionSireesManager::setAnswer(const QString& questionId, double answerTime, int hintsUsed, bool isRight,
                                      int errorCount, bool isTimeOut)
{
    // In an exam of top difficulty a right answer given too slowly is treated as wrong everywhere
    // below.
    const bool counts = isRight && !isTooSlowForExam(questionId, answerTime);
    const int milliseconds = int(answerTime * 1000);
    answers.emplace_back(questionId, counts ? questionId : QString(""), hintsUsed > 0, milliseconds, errorCount,
                         isTimeOut);
    if (!counts)
        ++incorrectAnswers;
    // Cards leave no trace in the word's history. For other types, a failure to store it does not
    // stop the series, and the answer still counts in the result.
    if (gameType != GameTypeLearn) {
        tryStoring([&] {
            ww().setQuestionAnswer(questionId, counts, gameType, hintsUsed, isLesson() || isSpecLesson(), errorCount);
        });
    }
}

bool QuestionSireesManager::isTooSlowForExam(const QString& questionId, double answerTime) const
{
    if (!isExamSession() || examDifficalty != topExamDifficalty)
        return false;
    const Question word = QuestionsConfig::instance().getQuestionById(questionId);
    const auto letters = word.questionLangWhisoutPrefix(Localization::getDirLearningTo()).size();
    // The limit grows with the word: at 0.5 seconds a letter, 6 letters allow 3 seconds, and
    // exactly 3 still counts.
    return answerTime > double(letters) * ConfigManager::getMaxWordSpeedForExam();
}

int QuestionSireesManager::rightAnswersCount() const
{
    return int(std::ranges::count_if(answers, &QuestionAnswer::isRight));
}

Question QuestionSireesManager::getCurrentQuestion() const
{
    // A competitive series can count more questions than it has words. With 3 words and a count of
    // 5, questions 4 and 5 are random ones.
    if (_questionNumber < 1 || _questionNumber > std::ssize(questions))
        return QuestionsConfig::instance().getRandomQuestion();
    return questions[_questionNumber - 1];
}

std::vector<Question> QuestionSireesManager::getQuestions(const std::vector<QString>& without) const
{
    if (isLesson()) {
        return QuestionsConfig::instance().getQuestionByLesson(sessionInfo->lessonNumber, without,
                                                               Quorvin::AppConfig::WordsInLessonCount);
    }
    // Here the words to leave out are ignored.
    if (!isSpecLesson())
        return questions;
    std::vector<QuestionHistory> kept = specLessonWorker().getSpecWords(sessionInfo->lessonNumber);
    std::erase_if(kept, [&](const QuestionHistory& word) { return std::ranges::count(without, word.QuestionId) > 0; });
    return wordsOf(kept);
}

std::vector<Question> QuestionSireesManager::wordsOf(const std::vector<QuestionHistory>& histories)
{
    std::vector<Question> words;
    words.reserve(histories.size());
    for (const QuestionHistory& history : histories)
        words.push_back(QuestionsConfig::instance().getQuestionById(history.QuestionId));
    return words;
}

int QuestionSireesManager::questionsCount() const
{
    // Competitive kinds use the count set at their start, not the length of the list.
    return isCompetitive() ? pvpQuestionCount : int(questions.size());
}

// Outside competitive series the hints are refilled for each question: one in repetitions, exams
// and choices, three in other exercises.
void QuestionSireesManager::setQuestionNumber(int number)
{
    _questionNumber = number;
    // A duel turn and a rating battle have one hint in all.
    if (!isCompetitive())
        setHintCount(isRepeateSession() || isExamSession() || isChoice() ? 1 : spellingHints);
}

bool QuestionSireesManager::isChoice() const
{
    return gameType == GameTypeVariants || gameType == GameTypeVariantsReverse;
}

bool QuestionSireesManager::isHintActive() const
{
    switch (questionSiriesType) {
    case OnLinePVP:
    case OffLinePVP: return !isChoice();
    case Repeate: return true;
    case Exam: return examDifficalty == 1;
    case Lesson:
    case SpecLesson: return gameType != GameTypeSort;
    case UpdateOfflinePVP:
    case ChangeCourse:
    case None: break;
    }
    return false;
}

void QuestionSireesManager::setHintCount(int count)
{
    // Where hints are inactive the stored count stays as it was; elsewhere a negative count
    // becomes 0.
    if (isHintActive())
        _hintCount = std::max(count, 0);
}

int QuestionSireesManager::time_sec() const
{
    if (!isCompetitive())
        return 0;
    return isChoice() ? ConfigManager::getPVPAnswerTimeVariants() : ConfigManager::getPVPAnswerTime();
}

int QuestionSireesManager::answersCount() const
{
    // Just a lesson with a level sets its own number; personal lists and the rest use the usual
    // one.
    return isLesson() && sessionInfo->level ? sessionInfo->level->answers_number : usualVariantCount;
}

WindowType QuestionSireesManager::quizWindowTypeForGameType(GameType type)
{
    switch (type) {
    case GameTypeKeyboard: return WindowType::WinQuestionST;
    case GameTypeSound: return WindowType::WinQuestionSound;
    case GameTypeSort: return WindowType::WinQuestionSort;
    case GameTypeFullKeyboard: return WindowType::GameTypeFullKeyboard;
    // Both directions of choice share this window. Cards do not come through here, as presentCard
    // opens their own.
    default: return WindowType::WinQuestion;
    }
}
