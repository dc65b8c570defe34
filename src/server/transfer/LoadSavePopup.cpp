#include "server/transfer/LoadSavePopup.h"

#include "ui/Localize.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(LoadSavePopup);

Ref<LoadSavePopup> LoadSavePopup::push(BtnCalbackStr okCallback)
{
    const auto popup =
        WinManager::pushPopup<LoadSavePopup>("Prefabs/Popups/LoadSavePopup", eTranslation::TranslationTop);
    popup->okCallback = std::move(okCallback);
    return popup;
}

void LoadSavePopup::Start()
{
    Popup::Start();
    title.setText(localize("str_transfer"));
    info.setText(localize("str_create_code_to_transfer_info"));
    btnLabel.setText(localize("str_create_code_to_transfer"));
    inputField.onSubmit(this, [this] { okClicked(); });
    inputField.focus();
}

void LoadSavePopup::okClicked()
{
    // The code is passed exactly as typed: the server tells codes apart by case, and spaces are never trimmed.
    const QString code = inputField.text();
    close();
    if (okCallback)
        okCallback(code);
}
