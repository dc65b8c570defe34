/*
 * Carries out the learner's two possible answers, in the store or by mail. Both set the rate flag
 * before leaving the app's own screens, so the question counts as answered whatever follows.
 */
#include "learning/tutorial/RaitMeCtrl.h"

#include "app/base/Analytics.h"
#include "app/base/Session.h"
#include "platform/desktop/Desktop.h"
#include "server/support/MailToUs.h"
#include "storage/DBBehaviour.h"
#include "ui/overlay/Loader.h"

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
    Quorvin::Loader::Show();
    Session::instance().startRoutine(MailToUs::mailToUs(Quorvin::Loader::Hide));
}
