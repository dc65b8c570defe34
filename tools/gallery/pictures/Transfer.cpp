/*
 * Stages the popups for uploading and loading a save, plus the forced update. Each picture starts
 * the app and pushes one popup; two of them go on to tap or type once it has settled.
 */
#include "gallery/Gallery.h"

#include "server/support/ForceUpdate.h"
#include "server/transfer/LoadSavePopup.h"
#include "server/transfer/UploadSavePopup.h"
#include "storage/DBBehaviour.h"
#include "ui/Localize.h"
#include "ui/popups/TextPopUp.h"

PICTURE(UploadSavePopup)
{
    app.start();
    UploadSavePopup::push();
}

PICTURE(UploadSavePopupCode)
{
    app.start();
    // The popup is not pushed until a server id above 0 is stored.
    app.runUntil([] { return sw().getServerId() > 0; });
    UploadSavePopup::push();
    app.settle();
    app.tap("uploadButton");
    app.runUntil([&app] { return app.sees("codeLabel"); });
}

PICTURE(LoadSavePopup)
{
    app.start();
    LoadSavePopup::push({});
    app.settle();
    app.type("codeInput", "K7M2QX");
}

PICTURE(LoadSaveDeviceLimit)
{
    app.start();
    TextPopUp::push(localize("str_transfer_device_limit"), localize("str_transfer"));
}

PICTURE(ForceUpdate)
{
    app.start();
    ForceUpdate::push();
}
