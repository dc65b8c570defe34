/*
 * Fills both sides of the panel from one match; the two public methods differ only in the left
 * side and share showEnemy for the right.
 */
#include "duels/widgets/VersusPanel.h"

#include "duels/model/ChallengesInfo.h"
#include "storage/DBBehaviour.h"
#include "ui/Localize.h"

REGISTER_COMPONENT(VersusPanel);

void VersusPanel::showPlaying(const ChallengesInfo& duel)
{
    // Avatar and halo come from sw(), not from the record; only the exam count is the match's.
    player->show(sw().getPlayerAvatar(), sw().getOreolId(), duel.playerExamCount());
    playerName.setText(localize("str_you"));
    showEnemy(duel);
}

void VersusPanel::showRecorded(const ChallengesInfo& match)
{
    player->show(match.playerAvatar(), match.playerOreolId(), match.playerExamCount());
    playerName.setText(match.playerName());
    showEnemy(match);
}

void VersusPanel::showEnemy(const ChallengesInfo& match)
{
    enemy->show(match.getEnemyUser());
    enemyName.setText(match.enemyName());
}
