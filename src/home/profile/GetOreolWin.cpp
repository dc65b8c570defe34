/*
 * Shows a new halo by first drawing the ring in the colour of the halo before it, then changing
 * the colour during an animation. setOreol() has to come before appear(), which takes the new
 * colour from the number kept there.
 */
#include "home/profile/GetOreolWin.h"

#include "app/base/ConfigManager.h"
#include "home/profile/ProfileName.h"
#include "storage/DBBehaviour.h"
#include "ui/ImageUtils.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "ui/tweens/Animations.h"

REGISTER_COMPONENT(GetOreolWin);

namespace {

constexpr double avatarSize = 170;
constexpr double swellDelay = 0.3;
constexpr double swellTime = 0.6;

} // namespace

Ref<GetOreolWin> GetOreolWin::push()
{
    return WinManager::pushPopup<GetOreolWin>("Prefabs/Popups/getOreol");
}

void GetOreolWin::setOreol(int id)
{
    oreolId = id;
    oreolNameLabel.setText(toText(ConfigManager::getOreolVins(id)) + ' ' + localize("str_userInfo_victores"));
    Utils::SetSpriteToImageMaxSize(avatar, WinManager::getSprite(sw().getPlayerAvatar(), "icon_profile"), avatarSize);
    // For halo 3 the ring starts in the colour of halo 2.
    avatarBorder.setColor(ConfigManager::getOreolColor(id - 1));
}

void GetOreolWin::Start()
{
    Popup::Start();
    newOreolLabel.setText(localize("str_new_oreol_info", getProfileName(), sw().getPvPVins()));
}

// The disc swells by the ring's height over its own, so that it reaches the ring's edge: heights
// of 180 and 150 would give 1.2.
void GetOreolWin::appear()
{
    // The ring changes colour while the swollen disc hides it.
    animate<BulkAnimation>(this, avatarBack, swellTime, avatarBorder.height() / avatarBack.height())
        ->setMiddleDel([this] { avatarBorder.setColor(ConfigManager::getOreolColor(oreolId)); })
        .setTimeOut(swellDelay);
}
