#include "learning/tutorial/RaitMeCtrl.h"

#include "app/base/Analytics.h"
#include "platform/desktop/Desktop.h"
#include "storage/DBBehaviour.h"

void RaitMeCtrl::raitme(const QString& from)
{
    Analytics::sendEvent(from, "status", "go_to_stor");
    sw().setRateMeClicked(true);
    Desktop::instance().openStorePage();
}

void RaitMeCtrl::writeToSupport()
{
    sw().setRateMeClicked(true);
    Analytics::sendEvent("Rateme_click", "status", "send_mail");
    // TODO(series): the loader and MailToUs::mailToUs.
}
