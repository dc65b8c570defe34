/*
 * Paints one hexagon of a duel and turns a tap on it into a move. Painting leaves behind only the
 * duel's server id and the cell's coordinates, so a tap looks the duel up again in PVPController
 * and asks DuelRules what is possible now. Attacks and defences lead straight to a question
 * series, a tower attack first asks for confirmation, and a refused move shows its reason in a
 * popup.
 */
#include "duels/board/PvpMapElement.h"

#include "app/base/ConfigManager.h"
#include "duels/PVPController.h"
#include "duels/board/BoardLayout.h"
#include "duels/rules/DuelRules.h"
#include "duels/tutorial/DuelTutorial.h"
#include "engine/core/Log.h"
#include "learning/series/QuestionSireesManager.h"
#include "learning/tutorial/TutorialController.h"
#include "ui/Localize.h"
#include "ui/UiHooks.h"
#include "ui/WinManager.h"
#include "ui/popups/TextPopUp.h"
#include "ui/popups/TwoBtnPopUp.h"

REGISTER_COMPONENT(PvpMapElement);

namespace {

/// Turns a ring's first half, which is its right one, to the bottom.
constexpr double quarterTurn = 90;

/// What a tap on the cell means now; the duel may have moved on or gone since the cell was painted.
DuelMove learnerMove(int servId, int i, int j)
{
    const ChallengePtr duel = PVPController::instance().getChallengeByServerId(servId);
    // A defence leaves the learner to attack, but not before the server has taken it.
    const bool mayMove = duel && duel->isMyTurn() && !PVPController::instance().isStoringMove(servId);
    return mayMove ? DuelRules::moveOn(*duel, i, j) : DuelMove();
}

// Works the move out anew instead of taking it from click, because the tower popup may stay open
// while the duel changes.
void startSeries(int servId, int i, int j)
{
    const DuelMove move = learnerMove(servId, i, j);
    if (move.questionCount == 0)
        return;
    const auto attack = move.questions.empty() ? std::nullopt : std::optional(move.questions);
    const ChallengePtr duel = PVPController::instance().getChallengeByServerId(servId);
    QuestionSireesManager::create()->StartPVPSession(duel->id, move.questionCount, i, j, attack);
}

void confirmTowerAttack(int servId, int i, int j)
{
    TwoBtnPopUp::push(localize("str_tower_cell"), localize("str_tower_tap_info"), localize("str_mark"),
                      localize("str_no"), [=] {
                          Log::info("TowerPopup:: startTowerPvp");
                          startSeries(servId, i, j);
                      });
}

void refuse(const QString& reasonKey)
{
    TextPopUp::push(localize(reasonKey), localize("str_cant_attack"));
}

} // namespace

void PvpMapElement::setState(const ChallengesInfo& challenge, const MapElementInfo& mei, double zoom)
{
    _servId = challenge.serverId;
    _i = mei.i;
    _j = mei.j;
    node().setSize(BoardLayout::pitch * zoom);
    // Size and position share one zoom, so the hexagons keep their fit: at zoom 1.5 a cell
    // measures 172.5 by 150 and its neighbour in i lies 172.5 away.
    node().setAnchoredPosition(BoardLayout::cellCentre(_i, _j, challenge.isFirstPlayer()) * zoom);

    const int learner = challenge.playerId();
    circle.setColor(mei.isPlayer(learner) ? WinManager::greenColor : WinManager::redColor);
    node().set("inactive", !mei.isTower() && !DuelRules::touchesPlayer(challenge.mapElements, _i, _j, learner));
    towerLogo.setActive(mei.isTower());
    gameTypeIcon.setActive(!mei.isTower());
    gameTypeIcon.setSprite(WinManager::getSprite(PVPController::getGameTypeIconName(mei.gameType())));
    label.setActive(!mei.isTower());
    label.setNumber(mei.score());
    paintSecondRing(challenge, mei);
}

void PvpMapElement::paintSecondRing(const ChallengesInfo& challenge, const MapElementInfo& mei)
{
    // On a tower the ring counts hits, which threaten the learner if the tower is theirs. On
    // another cell it marks an attack, and if it is the learner's turn, they are the one who must
    // answer it. For a plain cell without an attack the value has no effect, as the ring is
    // hidden.
    const bool isThreatToLearner = mei.isTower() ? mei.isPlayer(challenge.playerId()) : challenge.isMyTurn();
    node().set("attacked", mei.isAtacked());
    secondCirkle.setActive(mei.isTower() || mei.isAtacked());
    secondCirkle.setColor(isThreatToLearner ? WinManager::redColor : WinManager::greenColor);
    if (mei.isTower()) {
        secondCirkle.setRotation(0);
        // With 6 questions configured, 3 hits fill half the ring; hits beyond the sixth leave it
        // full.
        secondCirkle.setFill(clamp01(double(mei.towerAtaks) / ConfigManager::getPVPMainCellQuestions()));
    } else {
        // The half from which the attack comes.
        secondCirkle.setRotation(isThreatToLearner ? -quarterTurn : quarterTurn);
        // Half a ring, turned by -90 to the upper side, where the opponent's half lies, or by 90
        // to the learner's side below.
        secondCirkle.setFill(0.5);
    }
}

void PvpMapElement::click()
{
    UiHooks::clickSound();
    // Comes before the rules are asked, so a tap that yields no move closes the tutorial as well.
    if (DuelTutorial::isAt(DuelTutorial::Step::Defend))
        TutorialController::CloseActiveTutorial();

    switch (learnerMove(_servId, _i, _j).kind) {
    case DuelMove::Kind::None: break;
    case DuelMove::Kind::Attack:
    case DuelMove::Kind::Defence: return startSeries(_servId, _i, _j);
    case DuelMove::Kind::TowerAttack: return confirmTowerAttack(_servId, _i, _j);
    case DuelMove::Kind::OutOfReach: return refuse("str_non_active_cell");
    case DuelMove::Kind::MustDefend: return refuse("str_you_must_defense");
    }
}
