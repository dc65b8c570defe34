// How the rating-course test, rating battles, the rating record run and duel turns start and end.

#include "app/base/Analytics.h"
#include "app/base/Waiter.h"
#include "duels/PVPController.h"
#include "duels/board/PvpWin.h"
#include "duels/bot/Bot.h"
#include "duels/rating/RatingWin.h"
#include "duels/result/DuelStat.h"
#include "duels/result/PvpResult.h"
#include "learning/exercises/QuizWin.h"
#include "learning/series/QuestionSireesManager.h"
#include "server/game/ServerConnector.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "storage/content/QuestionsConfig.h"
#include "ui/Localize.h"
#include "ui/UIManager.h"
#include "ui/WinManager.h"
#include "ui/popups/OldLoader.h"
#include "ui/popups/TextPopUp.h"

using enum GameType;
using enum QuestionSireesManager::QuestionSiriesType;

namespace {

constexpr int courseTestWordCount = 20;
constexpr double courseTestPassShare = 0.8;
constexpr int ratingWordCount = 10;

/// A peer may name an exercise that a duel cannot play; it is then a translation choice.
GameType playableType(GameType type)
{
    switch (type) {
    case GameTypeVariants:
    case GameTypeSentece:
    case GameTypeKeyboard:
    case GameTypeSound:
    case GameTypeFullKeyboard:
    case GameTypeVariantsReverse: return type;
    case GameTypeSort:
    case GameTypeLearn:
    case GameTypeVoiceRecognize: break;
    }
    return GameTypeVariants;
}

QString stateName(StateType state)
{
    switch (state) {
    case StateType::TurnPlayer1Atack: return "TurnPlayer1Atack";
    case StateType::TurnPlayer2Atack: return "TurnPlayer2Atack";
    case StateType::TurnPlayer1Deffence: return "TurnPlayer1Deffence";
    case StateType::TurnPlayer2Deffence: return "TurnPlayer2Deffence";
    case StateType::TurnPlayer1Lose: return "TurnPlayer1Lose";
    case StateType::TurnPlayer1Win: return "TurnPlayer1Win";
    case StateType::TurnAcceptWait: return "TurnAcceptWait";
    case StateType::TurnDeclined: return "TurnDeclined";
    case StateType::TurnCurrent: return "TurnCurrent";
    }
    return QString::number(int(state));
}

std::vector<Question> hardestWords(int course, int count)
{
    std::vector<Question> words;
    for (const QuestionHistory& word : ww().getWorstRandQuestionsForCourse(course, count))
        words.push_back(QuestionsConfig::instance().getQuestionById(word.QuestionId));
    return words;
}

void sendUserAfterCourseChange()
{
    const Ref<OldLoader> loader = OldLoader::showLoader();
    ServerConnector::updateUser([loader](WWWError error) {
        OldLoader::hide(loader);
        if (error != WWWError::None) {
            TextPopUp::ShowConnectionProblem(error);
            return;
        }
        if (const auto rating = WinManager::instance().findWindowInStack<RatingWin>())
            rating->fillForChapter(sw().getRatingCourseNumber());
    });
}

void showResult(const QString& localId)
{
    PvpResult::push()->setChallenge(localId, false);
}

} // namespace

void QuestionSireesManager::StartChangeCourseSession(int chapter)
{
    DropState();
    questions = QuestionsConfig::instance().getRndQuestionsByChapter(chapter, courseTestWordCount);
    questionSiriesType = ChangeCourse;
    stage_number = chapter;
    begin();
    Analytics::sendEvent("change_course", "chapter", QString::number(chapter));
}

void QuestionSireesManager::changeCourseSessionEnd()
{
    closeExercise(true);
    const int right = rightAnswersCount();
    const bool passed = !answers.empty() && double(right) >= courseTestPassShare * double(answers.size());
    if (!passed) {
        TextPopUp::push(localize("str_course_not_changed"), localize("str_course_not_changed_title"));
        return;
    }
    // A course that was not kept is not announced; the learner has been told that it was not saved.
    if (!tryStoring([&] { sw().setRatingCourseNumber(stage_number); }))
        return;
    TextPopUp::push(localize("str_course_changed"), localize("str_congratulations"), {}, {},
                    [] { sendUserAfterCourseChange(); });
}

void QuestionSireesManager::prepareRatingRun(QuestionSiriesType kind, GameType type)
{
    DropState();
    questionSiriesType = kind;
    gameType = playableType(type);
    questions = hardestWords(sw().getRatingCourseNumber(), ratingWordCount);
    pvpQuestionCount = int(questions.size());
    // A rating battle has one hint in all; the record run has none.
    _hintCount = kind == OffLinePVP ? 1 : 0;
}

void QuestionSireesManager::StartOfflinePVPSession(std::shared_ptr<ChallengesInfo> battle)
{
    if (!sw().isRatingStartFirstTime()) {
        tryStoring([] { sw().setRatingStartFirstTime(true); });
        Analytics::sendEvent("first_rating_start", {{"rating_course", sw().getRatingCourseNumber()}});
    }
    prepareRatingRun(OffLinePVP, battle->quizType);
    challenge = std::move(battle);
    begin();
    if (currentQuestionWin)
        currentQuestionWin->SetEnemyResult(challenge->pvpRightAnswersCountPlayer2, challenge->enemyName());
}

void QuestionSireesManager::StartUpdateOfflinePVPQuestionsSession()
{
    prepareRatingRun(UpdateOfflinePVP, sw().getRaitingPvpType());
    begin();
}

void QuestionSireesManager::offlinePVPSessionEnd()
{
    closeExercise(true);
    const int right = rightAnswersCount();
    // The record and its exercise go together. A record that was not kept is not sent either: the server shows what
    // the device holds.
    const bool stored = tryStoring([&] {
        sw().setPvpRightAnswersCoint(right);
        sw().setRaitingPvpType(gameType);
    });
    if (isUpdateOfflinePvp()) {
        if (!stored)
            return;
        ServerConnector::updateUserOfflinePvp();
        if (const auto rating = WinManager::instance().getCurrentWindow().as<RatingWin>())
            rating->updatePlayerData();
        return;
    }
    if (challenge)
        finishRatingBattle();
}

void QuestionSireesManager::finishRatingBattle()
{
    PVPController::instance().setPVPAnswered(*challenge, rightAnswersCount(), answers);
    const QString state = stateName(challenge->stateType);
    Analytics::sendEvent("Challenge_Raiting_ended",
                         {{"mode_id", PVPController::getGameTypeName(challenge->quizType)}, {"end_status", state}});
    tryStoring([&] { challengeWorker().setChellengeViewed(challenge->id, true); });
    showResult(challenge->id);
    if (!sw().isRatingFinishFirstTime()) {
        tryStoring([] { sw().setRatingFinishFirstTime(true); });
        Analytics::sendEvent("first_rating_finish", {{"course", challenge->player1Course}, {"end_state", state}});
    }
}

void QuestionSireesManager::StartPVPSession(const QString& challengeId, int questionCount, int i, int j,
                                            const std::optional<std::vector<QuestionAnswer>>& attack)
{
    const ChallengePtr duel = PVPController::instance().getChallengeById(challengeId);
    if (!duel || i < 0 || i >= ChallengesInfo::rows || j < 0 || j >= ChallengesInfo::columns)
        return;
    DropState();
    questionSiriesType = OnLinePVP;
    mapElemI = i;
    mapElemJ = j;
    pvpQuestionCount = questionCount;
    _hintCount = 1;
    challenge = duel;
    const MapElementInfo& cell = duel->mapElements[i][j];
    gameType = playableType(cell.gameType());
    if (attack) {
        for (const QuestionAnswer& answer : *attack)
            questions.push_back(QuestionsConfig::instance().getQuestionById(answer.questionId));
    } else {
        questions = hardestWords(cell.diff(), questionCount);
    }
    // The move writes the learner's place into the duel, and a win counts the places gained from there. The stored
    // place may be long out of date, as when a player above has left meanwhile: it is asked afresh while the
    // questions run.
    ServerConnector::UpdatePvpPos();
    begin();
}

void QuestionSireesManager::pvpSessionEnd()
{
    const ChallengePtr duel = challenge;
    const std::shared_ptr<Waiter> storing =
        PVPController::instance().setMapElementAnswered(duel->id, mapElemI, mapElemJ, answers);
    closeExercise(false);
    if (!duel->isCurrent()) {
        finishDuel(*duel, *storing);
        return;
    }
    if (duel->isAttack())
        UIManager::Show<DuelStat>(WindowType::WindowTypeDuelStat)->SetChallengeInfo(duel->serverId, mapElemI, mapElemJ);
    else
        WinManager::instance().ActiveCurrent();
    if (Bot::isBot(*duel))
        Analytics::sendEvent("Vesk_chess_turn", {{"step_id", duel->turnPlayer1}});
}

void QuestionSireesManager::finishDuel(const ChallengesInfo& duel, Waiter& storing)
{
    if (Bot::isBot(duel))
        Analytics::sendEvent("Vesk_chess_finish", {{"end_state", stateName(duel.stateType)}});
    // The result is shown now all the same: a mark that is not stored only shows it once more.
    tryStoring([&] { challengeWorker().setChellengeViewed(duel.id, true); });
    if (const auto board = WinManager::instance().findWindowInStack<PvpWin>())
        WinManager::instance().PullWin(board, true);
    if (storing.isReady()) {
        showResult(duel.id);
        return;
    }
    const Ref<OldLoader> loader = OldLoader::showLoader();
    storing.setDel([loader, id = duel.id] {
        OldLoader::hide(loader);
        // A move that the server did not take leaves the duel running, or gone.
        if (const ChallengePtr ended = PVPController::instance().getChallengeById(id); ended && !ended->isCurrent())
            showResult(id);
    });
}
