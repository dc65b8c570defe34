/*
 * Lets the button's hiding depend on both SetDelegate's argument and hideAfterBtnClick.
 */
#include "ui/overlay/OneButtonPopup.h"

namespace Quorvin {

REGISTER_COMPONENT(OneButtonPopup);

void OneButtonPopup::SetDelegate(int btnID, std::function<void()> action, bool hide)
{
    // The member is read on each tap, so it may still be set after this call.
    setButtonAction(btnID, std::move(action), [this, hide] { return hide && hideAfterBtnClick; });
}

void OneButtonPopup::escapeClicked()
{
    if (escapeCallBack)
        escapeCallBack();
    Hide();
}

} // namespace Quorvin
