/*
 * Uploads the progress in a routine started on the popup and shows the code that comes back.
 * `isUploading` tells whether the loader put up by this popup is still showing: the click sets it,
 * the result clears it, and `OnDestroy` reads it.
 */
#include "server/transfer/UploadSavePopup.h"

#include "server/transfer/SaveTransfer.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "ui/overlay/Loader.h"
#include "ui/popups/TextPopUp.h"
#include "vocabulary/sound/SoundManager.h"

REGISTER_COMPONENT(UploadSavePopup);

Ref<UploadSavePopup> UploadSavePopup::push()
{
    return WinManager::pushPopup<UploadSavePopup>("Prefabs/Popups/UploadSavePopup", eTranslation::TranslationBottom);
}

void UploadSavePopup::Start()
{
    Popup::Start();
    title.setText(localize("str_transfer"));
    info.setText(localize("str_get_code_for_transfer_info"));
    btnLabel.setText(localize("str_get_code_for_transfer"));
}

void UploadSavePopup::OnDestroy()
{
    // The upload ends with the pop-up, and must not leave the spinner behind.
    if (isUploading)
        Quorvin::Loader::Hide();
    Popup::OnDestroy();
}

void UploadSavePopup::uploadClick()
{
    SoundManager::instanse().clickSound();
    // Set before the routine starts: `transferSave` can report a failure before its first wait,
    // and setting the flag afterwards would undo the callback's reset.
    isUploading = true;
    Quorvin::Loader::Show();
    startRoutine(SaveTransfer::transferSaveForTransfer(guard([this](const QString& code, WWWError error) {
        isUploading = false;
        Quorvin::Loader::Hide();
        // `transferSave` reports None only together with a code that is not empty.
        if (error == WWWError::None)
            showCode(code);
        else
            TextPopUp::ShowConnectionProblem(error);
    })));
}

void UploadSavePopup::showCode(const QString& code)
{
    codeLabel.setText(code);
    codeBox.setActive(true);
}
