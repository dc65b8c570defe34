/*
 * Builds one button for each picture in the grid, marks the chosen one green, and stores it on
 * confirmation. activeBtn carries the choice from Start() or btnClicked() to okClicked(); nothing
 * is stored before then, so going back leaves the avatar as it was.
 */
#include "home/profile/AvatarChoiseWin.h"

#include "app/base/Analytics.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "ui/popups/TextPopUp.h"
#include "vocabulary/sound/SoundManager.h"

REGISTER_COMPONENT(AvatarChoiseWin);

namespace {

QString avatarOf(const Node& button)
{
    // An avatar is known by the name of its sprite. Renaming a sprite would part it from the
    // choice that learners have stored.
    return Image(button.find("Image")).sprite();
}

} // namespace

void AvatarChoiseWin::Start()
{
    Window::Start();
    const QString stored = sw().getPlayerAvatar();
    for (const Node& child : grid.children()) {
        const Button& button = buttons.emplace_back(child);
        // The handler keeps an index, because a reference into the vector may dangle once it
        // grows. The size is taken after the insertion, so the first button gets 0.
        button.onClick(this, [this, i = int(buttons.size()) - 1] { btnClicked(i); });
        if (avatarOf(button) == stored)
            ActiveBtn(button);
    }
}

void AvatarChoiseWin::btnClicked(int i)
{
    SoundManager::instanse().clickSound();
    DisactiveBtn(activeBtn);
    ActiveBtn(buttons.at(i));
}

void AvatarChoiseWin::ActiveBtn(const Button& button)
{
    activeBtn = button;
    button.setColor(WinManager::greenColor);
}

void AvatarChoiseWin::DisactiveBtn(const Button& button) const
{
    button.setColor(Color::white());
}

void AvatarChoiseWin::okClicked()
{
    SoundManager::instanse().clickSound();
    if (!activeBtn) {
        TextPopUp::push(localize("str_you_must_choise_avatar"), localize("str_chose_avatar_title"));
        return;
    }
    const QString name = avatarOf(activeBtn);
    // Only a first avatar is reported, so the old value has to be read before the new one replaces
    // it.
    if (sw().getPlayerAvatar().isEmpty())
        Analytics::sendEvent("avatar_get", "avatar_id", name);
    const bool stored = tryStoring([&] { sw().setPlayerAvatar(name); });
    close();
    // What waits for a face, such as a duel, is not begun without one; the learner is asked again next time.
    if (stored && okCallback)
        okCallback();
}
