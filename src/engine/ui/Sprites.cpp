/*
 * Turns the name of a picture into its size or a finished image. The first lookup scans the
 * Textures folder into a catalogue that lasts as long as the process, and lookUp resolves names
 * against it before it tries the "emoji:" and "icon:" prefixes. The result is a Source, which says
 * whether draw has to run an SVG renderer or set text in a glyph font. render keeps its images in
 * a cache, so a repeated request with the same name, size and tint skips both lookup and drawing.
 */
#include "engine/ui/Sprites.h"

#include "engine/core/Log.h"
#include "engine/scene/Application.h"

#include <QCache>
#include <QDirIterator>
#include <QFontMetricsF>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>

namespace Sprites {
namespace {

// Icons and emoji are given a square of this side as their natural size. isIconName measures at
// the same font size, so an advance can be compared with it directly.
constexpr int glyphSize = 48;
// The limit in bytes, 4 MiB. At four bytes a pixel a 512 by 512 image takes 1 MiB, so four of
// those fill it.
constexpr int cacheBytes = 4 << 20;

struct Source {
    enum class Kind { Missing, Drawing, Icon, Emoji };

    Kind kind = Kind::Missing;
    /// The file, the icon's name or the emoji.
    QString content;
    // Set only for icons from a JSON entry with a readable colour. Otherwise it is invalid, and an
    // untinted icon is drawn black.
    QColor color;
    // Stays zero for a drawing until lookUp first needs it.
    Vec2 size;
};

using Catalogue = QHash<QString, Source>;

QFont glyphFont(Source::Kind kind, int pixels)
{
    QFont font(kind == Source::Kind::Icon ? "Material Icons" : "Noto Color Emoji");
    font.setPixelSize(std::max(pixels, 1));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

Source glyph(Source::Kind kind, const QString& content, const QColor& color = {})
{
    return {kind, content, color, {glyphSize, glyphSize}};
}

void add(Catalogue& catalogue, const QString& name, const Source& source)
{
    // A drawing's folder is not part of its name, so two SVG files with the same base name in
    // different folders collide here.
    if (catalogue.contains(name))
        Log::fault("Sprites | \"{0}\" is defined twice", name);
    catalogue[name] = source;
}

void addEntries(Catalogue& catalogue, const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QJsonObject entries = QJsonDocument::fromJson(file.readAll()).object();
    for (const QString& name : entries.keys()) {
        const QJsonValue entry = entries[name];
        add(catalogue, name,
            entry["emoji"].isString()
                ? glyph(Source::Kind::Emoji, entry["emoji"].toString())
                : glyph(Source::Kind::Icon, entry["icon"].toString(), QColor(entry["color"].toString())));
    }
}

/// The resources do not change while the process runs, so this outlives the scenes.
Catalogue& catalogue()
{
    // Callers get a mutable reference because lookUp writes measured sizes and confirmed icon
    // names back into it.
    static Catalogue named = [] {
        Catalogue found;
        QDirIterator files(Application::resourcesFolder() + "/Textures", {"*.svg", "*.json"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QFileInfo file = files.nextFileInfo();
            if (file.suffix() == "svg")
                add(found, file.completeBaseName(), {Source::Kind::Drawing, file.filePath()});
            else
                addEntries(found, file.filePath());
        }
        return found;
    }();
    return named;
}

/// The icon font joins the letters of a name that it knows into one square glyph.
bool isIconName(const QString& name)
{
    const double advance = QFontMetricsF(glyphFont(Source::Kind::Icon, glyphSize)).horizontalAdvance(name);
    return std::abs(advance - glyphSize) < 1;
}

Source lookUp(const QString& name)
{
    if (const auto entry = catalogue().find(name); entry != catalogue().end()) {
        // The view box is read on the first lookup of a drawing and stored in the catalogue, so
        // startup does not parse each SVG.
        if (entry->size == Vec2()) {
            const QSizeF size = QSvgRenderer(entry->content).viewBoxF().size();
            entry->size = {size.width(), size.height()};
        }
        return *entry;
    }
    const QString content = name.section(':', 1);
    if (name.startsWith("emoji:"))
        return glyph(Source::Kind::Emoji, content);
    // A confirmed icon is stored under its full name, prefix included, so its text is measured
    // once and later lookups end at the find above.
    if (name.startsWith("icon:") && isIconName(content))
        return catalogue()[name] = glyph(Source::Kind::Icon, content);
    return {};
}

void draw(QPainter& painter, const Source& source, const QRectF& area, const QColor& tint)
{
    if (source.kind == Source::Kind::Drawing) {
        QSvgRenderer(source.content).render(&painter, area);
        return;
    }
    // An emoji is a fifth larger than its font size.
    const double emSize = area.height() * (source.kind == Source::Kind::Emoji ? 0.8 : 1);
    painter.setFont(glyphFont(source.kind, qRound(emSize)));
    // The caller's tint goes before the entry's own colour, and black is the last resort.
    painter.setPen(tint.isValid() ? tint : source.color.isValid() ? source.color : QColor(Qt::black));
    painter.drawText(area, Qt::AlignCenter | Qt::TextDontClip, source.content);
}

void multiply(QImage& image, const QColor& tint)
{
    // Filling the rectangle also colours the transparent pixels around the shape. The copy, taken
    // before any painting, restores the original alpha through DestinationIn. A channel of 200
    // under a tint of 128 becomes about 100.
    const QImage shape = image.copy();
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(image.rect(), tint);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, shape);
}

} // namespace

bool isNamed(const QString& name)
{
    // lookUp adds "icon:" names to the catalogue as they are used, so without the colon test the
    // answer for such a name would change after its first drawing.
    return !name.contains(':') && catalogue().contains(name);
}

bool exists(const QString& name)
{
    return lookUp(name).kind != Source::Kind::Missing;
}

Vec2 naturalSize(const QString& name)
{
    return lookUp(name).size;
}

QImage render(const QString& name, QSize pixels, const QColor& tint)
{
    static QCache<QString, QImage> cache(cacheBytes);
    // The tint's alpha is dropped, so tints that differ only in transparency share one cached
    // image.
    const QColor opaque = tint.isValid() ? QColor(tint.rgb()) : QColor();
    const QString key = formatText("{0} {1} {2} {3}", name, pixels.width(), pixels.height(),
                                   opaque.isValid() ? opaque.name() : QString());
    if (const QImage* cached = cache.object(key))
        return *cached;

    const Source source = lookUp(name);
    QImage image(pixels.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    draw(painter, source, image.rect(), opaque);
    // Painting must end here, since multiply opens its own painter on the same image.
    painter.end();
    if (source.kind != Source::Kind::Icon && opaque.isValid() && opaque != Qt::white)
        multiply(image, opaque);
    // The cache owns the new copy and may delete it at once if it exceeds the limit, so the local
    // image is returned rather than the cached one.
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace Sprites
