#pragma once

#include "engine/ui/Controls.h"

/// Setting a sprite and sizing its image to match. An unknown name shows "nullImg".
namespace Utils {

void SetSpriteToImage(const Image& image, const QString& spriteName, double coeff);
/// The longer side becomes `maxSize`.
void SetSpriteToImageMaxSize(const Image& image, const QString& spriteName, double maxSize);
void SetSpriteToImageMaxHeight(const Image& image, const QString& spriteName, double maxHeight);
/// Of the node and everything under it.
void setOpacity(double t, const Node& node);

} // namespace Utils
