#pragma once

#include <QString>

/// The two answers to "Do you like the app?". After either, the learner is not asked again.
namespace RaitMeCtrl {

/// Opens the app's page in the store. `from` names the analytics event.
void raitme(const QString& from);
/// Opens a mail to support.
void writeToSupport();

} // namespace RaitMeCtrl
