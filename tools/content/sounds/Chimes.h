#pragma once

#include <QByteArray>

/// The app's sound effects, each as a 16-bit mono WAV file.
namespace content::chimes {

/// A short wooden tick for buttons.
QByteArray click();
/// A rising major arpeggio.
QByteArray win();
/// Three soft falling notes.
QByteArray lose();
/// Two notes that rise like a question.
QByteArray question();

} // namespace content::chimes
