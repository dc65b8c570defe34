#include "ui/ImageUtils.h"

#include "engine/ui/Sprites.h"
#include "ui/WinManager.h"

namespace Utils {
namespace {

Vec2 show(const Image& image, const QString& spriteName)
{
    const QString name = WinManager::getSprite(spriteName);
    image.setSprite(name);
    return Sprites::naturalSize(name);
}

} // namespace

void SetSpriteToImage(const Image& image, const QString& spriteName, double coeff)
{
    image.setSize(show(image, spriteName) * coeff);
}

void SetSpriteToImageMaxSize(const Image& image, const QString& spriteName, double maxSize)
{
    const Vec2 size = show(image, spriteName);
    // Both sides get the same factor: a 200 by 100 sprite with a maxSize of 50 becomes 50 by 25.
    image.setSize(size * (maxSize / std::max(size.x, size.y)));
}

void SetSpriteToImageMaxHeight(const Image& image, const QString& spriteName, double maxHeight)
{
    const Vec2 size = show(image, spriteName);
    image.setSize(size * (maxHeight / size.y));
}

void setOpacity(double t, const Node& node)
{
    node.setOpacity(t);
}

} // namespace Utils
