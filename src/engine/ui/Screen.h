#pragma once

#include "engine/ui/Node.h"

/// The surface that the app draws on. It is 720 units wide (1280 high on very wide screens) and keeps the shape it
/// had at start, however the desktop window is resized.
namespace Screen {

/// Holds the windows.
Node canvas();
/// Lies over the canvas: spinners and panels that no window may cover.
Node overlay();
/// In canvas units.
Vec2 size();
/// At start, in the window's pixels.
Vec2 pixelSize();
/// Whether a finger or the mouse button is down, and where it last was on the canvas (y up).
bool isTouched();
Vec2 touchPosition();
void copyToClipboard(const QString& text);
QString clipboardText();

} // namespace Screen
