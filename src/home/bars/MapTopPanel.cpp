/*
 * Shows the learner's stored progress in the bar over the map. `Init` places the two holders by
 * the bar's width and zeroes the counter. `active` redraws the level, avatar and statistics mark
 * at once, and starts the run of the word counter after a short delay. `setLocal` writes the level
 * and word texts again and leaves the counter alone.
 */
#include "home/bars/MapTopPanel.h"

#include "app/base/ConfigManager.h"
#include "engine/core/Clock.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "ui/ImageUtils.h"
#include "ui/Localize.h"
#include "ui/UIManager.h"
#include "ui/popups/TextPopUp.h"
#include "ui/tweens/Animations.h"
#include "vocabulary/sound/SoundManager.h"

REGISTER_COMPONENT(MapTopPanel);

namespace {

// From the middle of the bar, as shares of its width.
constexpr double levelPlace = -0.39;
constexpr double avatarPlace = -0.21;
constexpr double avatarSide = 75;

constexpr double countDelay = 0.1;
constexpr double countTime = 0.6;
constexpr double pulseTime = 0.15;
constexpr double pulseScale = 1.3;

} // namespace

void MapTopPanel::Init()
{
    // Only x is replaced, and y stays as the template has it. On a bar 1000 wide the level goes to
    // -390 and the avatar to -210.
    levelInfoHolder.setAnchoredPosition({levelPlace * node().width(), levelInfoHolder.anchoredPosition().y});
    profileHolder.setAnchoredPosition({avatarPlace * node().width(), profileHolder.anchoredPosition().y});
    wordsStudiedLabel.setNumber(0);
}

void MapTopPanel::active()
{
    showLevel();
    // With no avatar stored, the picture is left as it was.
    if (const QString avatar = sw().getPlayerAvatar(); !avatar.isEmpty())
        Utils::SetSpriteToImageMaxSize(avatarImg, avatar, avatarSide);
    avatarBackImg.setColor(ConfigManager::getOreolColor(sw().getOreolId()));
    setStatExclamation();
    callAfter(countDelay, [this] { setStadiedWords(); });
}

void MapTopPanel::setLocal()
{
    showLevel();
    showWordCounts();
}

void MapTopPanel::showLevel()
{
    const int level = sw().getLevel();
    levelValueLabel.setNumber(level);
    levelLabel.setText(rich(formatText("{0}: <color=#026f91>{1}/{2}</color>", localize("str_level"), level,
                                       ConfigManager::instance().getUserLevelsCount())));
}

void MapTopPanel::showWordCounts()
{
    studiedLabel.setText(localize("str_learned_words_skiped", ww().getCountLearnedWords(), ww().getCountSkipedWords()));
}

void MapTopPanel::setStatExclamation()
{
    // Whole UTC days are compared, so a visit earlier today keeps the mark from being switched on.
    // This method never switches it off; `WrongAnswersBtnClicked` does.
    if (Clock::utcNow().date() > sw().getLastStatWatchTime().date())
        redCircleStats.setActive(true);
}

void MapTopPanel::setStadiedWords()
{
    showWordCounts();
    const int studied = ww().getCountLearnedOrSkipedWords();
    // The new target is stored and compared with the old one in one step. An unchanged count
    // returns here, so a run already heading for it goes on undisturbed.
    if (std::exchange(newWordsStadiedCount, studied) == studied)
        return;
    // The earlier run is removed first, so that two animations do not write to the same label.
    if (_counting)
        AnimationController::instance().RemoveNoFinish(_counting);
    _counting = animate<NumberLabelRunAnimation>(this, wordsStudiedLabel, countTime, wordsStadiedCount, studied);
    // The number reached becomes the start of the next run, and the label pulses once.
    _counting->setEndDel([this] {
        wordsStadiedCount = newWordsStadiedCount;
        animate<BulkAnimation>(this, wordsStudiedLabel, pulseTime, pulseScale);
    });
}

void MapTopPanel::levelBtnClicked()
{
    SoundManager::instanse().clickSound();
    const int next = sw().getLevel() + 1;
    if (next > ConfigManager::instance().getUserLevelsCount()) {
        TextPopUp::Push(localize("str_level"), localize("str_user_level_top"));
        return;
    }
    // If the next level needs 120 words and 95 are studied or skipped, 25 are left. `max` keeps
    // the text from showing a negative number when the count is already past the threshold.
    const int wordsToGo = ConfigManager::getExperienseForLevel(next) - ww().getCountLearnedOrSkipedWords();
    TextPopUp::Push(localize("str_level"), localize("str_user_level_info", next, std::max(wordsToGo, 0)));
}

void MapTopPanel::WrongAnswersBtnClicked()
{
    SoundManager::instanse().clickSound();
    UIManager::Show(WindowType::WinStatistic);
    // The red circle goes when the visit is kept, and comes back on the next start when it is not.
    if (tryStoring([] { sw().setLastStatWatchTime(Clock::utcNow().date()); }))
        redCircleStats.setActive(false);
}

void MapTopPanel::ProfileBtnClicked()
{
    SoundManager::instanse().clickSound();
    UIManager::Show(WindowType::WindowTypeProfile);
}
