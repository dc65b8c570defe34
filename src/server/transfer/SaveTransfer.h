#pragma once

#include "app/base/ServerError.h"
#include "engine/scene/Routine.h"

#include <QByteArray>
#include <QString>

#include <functional>

/// The result of an upload: the transfer code, or "" with the error.
using TransferSaveDelegate = std::function<void(const QString& code, WWWError)>;
/// The result of a load: success, or a text for the learner that says what went wrong.
using LoadSaveDelegate = std::function<void(bool s, const QString& error)>;

/// Moves the learner's progress to another device under a short code that the server hands out, without an account.
/// Support gets a copy the same way; its codes begin with "_".
namespace SaveTransfer {

/// Stands in for the device hash of a save made for support.
inline constexpr auto supportDeviceHash = "technical_support";

/// Uploads the progress under this device's hash.
Routine transferSaveForTransfer(TransferSaveDelegate del);
/// Uploads the progress for support, with the facts about the device that support needs inside it.
Routine transferSaveToTS(TransferSaveDelegate del);
/// A code is reported only for a save that the server received whole.
Routine transferSave(QString deviceHash, TransferSaveDelegate del);

/// Replaces the learner's progress with the save behind a typed code. Success is reported once the save is in place;
/// on any failure the progress stays as it was.
void LoadSavePopup(const QString& code, LoadSaveDelegate del);
/// Refuses a save made by a newer version than this one.
void checkVersionAndLoad(const QString& code, LoadSaveDelegate del);
void loadSave(const QString& code, LoadSaveDelegate del);
/// A support code skips the version check and the device limit.
void LoadSavePopupForTS(const QString& code, LoadSaveDelegate del);
/// Unpacks downloaded bytes and puts them in place of the progress. Run it on an owner that outlives the window.
Routine extractSave(QByteArray bdata, LoadSaveDelegate del);

} // namespace SaveTransfer
