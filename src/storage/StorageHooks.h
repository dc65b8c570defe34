#pragma once

#include "app/base/Hook.h"

#include <QString>

#include <optional>
#include <set>

/// What storage needs of the layers above it. Start-up fills these in.
namespace StorageHooks {

/// Sends a line to the game server's log, and writes it to the session log too.
inline Hook<void(const QString&)> reportToServer;
/// Whether the geolocation places the device in Russia.
inline Hook<bool()> isRuRegion;
/// The number that a scrambled text from the server stands for. May throw; unfilled, it decodes nothing.
inline Hook<std::optional<qint64>(const QString&)> decodeScrambledNumber;
/// Has every text on the screen read its string anew.
inline Hook<void()> refreshTexts;
/// Tells the learner that the progress could not be written, for want of room on the device.
inline Hook<void()> progressNotSaved;
/// Writes to the progress have been kept: the device has room for them.
inline Hook<void()> progressKept;
/// Tells the learner that a received save was damaged or incomplete, and which tables lost rows or values.
inline Hook<void(const std::set<QString>& lost)> receivedSaveRepaired;

} // namespace StorageHooks
