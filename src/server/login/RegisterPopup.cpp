#include "server/login/RegisterPopup.h"

#include "ui/WinManager.h"
#include "ui/widgets/Mascot.h"

REGISTER_COMPONENT(RegisterPopup);

Ref<RegisterPopup> RegisterPopup::Push(BtnCalback btnDelegate)
{
    const Ref<RegisterPopup> popup = WinManager::pushPopup<RegisterPopup>("Prefabs/Popups/RegisterPopup");
    popup->_btnDelegate = std::move(btnDelegate);
    return popup;
}

void RegisterPopup::Start()
{
    Popup::Start();
    mascot->play("smile", Mascot::Repeat::Loop);
}

void RegisterPopup::buttonClicked()
{
    // The callback may open a window, which must come after this pop-up has gone.
    const BtnCalback action = std::exchange(_btnDelegate, {});
    Popup::backClicked();
    if (action)
        action();
}
