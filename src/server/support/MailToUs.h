#pragma once

#include "engine/scene/Routine.h"

#include <QString>

#include <functional>

/// Called once the mail client has been asked to open.
using MailToUsDel = std::function<void()>;

/// Writing to support: the session logs and a copy of the progress go to the server under a fresh support id, and
/// the mail client opens with that id and the facts that support asks for first.
namespace MailToUs {

/// One contact. Run it on the caller's own object; the caller shows the loader until `del`.
Routine mailToUs(MailToUsDel del);
/// Posts every log of this device, each headed by the support id.
Routine sendLogs(QString tsId);
/// Opens the mail with `contactTS`: the support id, followed by "/" and the code of the support save if one was made.
void sendMail(const QString& contactTS);

} // namespace MailToUs
