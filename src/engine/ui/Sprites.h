#pragma once

#include "engine/core/Geometry.h"

#include <QString>

class QColor;
class QImage;
class QSize;

/// Pictures by name. A name is one of
///  - a drawing: the base name of an SVG file anywhere under resources/Textures;
///  - an entry of a JSON file there: `"name": {"emoji": "🦊"}` or `{"icon": "star", "color": "#RRGGBB"}`;
///  - "icon:" and the name of a Material icon, or "emoji:" and an emoji.
namespace Sprites {

/// Whether the resources define this name. Ask this about a name that came from outside.
bool isNamed(const QString& name);
bool exists(const QString& name);
/// Zero for a name that does not exist.
Vec2 naturalSize(const QString& name);
/// For the engine.
QImage render(const QString& name, QSize pixels, const QColor& tint);

} // namespace Sprites
