/*
 * Lays out text to suit the item's size. A change of text or font runs measure, which sets the
 * implicit size from the text at full size. What is drawn comes from fitted(), which shrinks or
 * cuts the text to the actual size on first need and keeps the result in _fitted until measure or
 * a resize drops it. Painting, character areas and the elision flag all go through it, so they
 * agree.
 */
#include "engine/items/LabelItem.h"

#include <QBitArray>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <optional>

namespace {

// A line width that stands for no limit, used to find the text's natural size.
constexpr double unlimited = 1e6;
/// Layouts round sizes; a label must not shrink over a fraction of a unit.
constexpr double slack = 1.01;
/// The style's smallest text size: below it, text is no longer easy to read on a phone.
constexpr int smallestReadableSize = 22;
/// Qt measures the rest of a word again for each line that it breaks the word into, which takes time that grows with
/// the square of the word's length. A text with a longer word is broken into lines here instead.
constexpr qsizetype longestWordForQt = 256;

/// The positions before which a line may break, when some word is longer than Qt's own wrapping handles quickly; else
/// nothing.
std::optional<QBitArray> breaksOfEndlessWords(const QString& text)
{
    // A text this short cannot contain a longer word, so the boundary search is spared.
    if (text.size() <= longestWordForQt)
        return std::nullopt;
    // One bit more than there are characters, because the end of the text is a boundary too.
    QBitArray breaks(text.size() + 1);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qsizetype longest = 0;
    qsizetype previous = 0;
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        breaks.setBit(at);
        longest = std::max(longest, at - previous);
        previous = at;
    }
    if (longest <= longestWordForQt)
        return std::nullopt;
    return breaks;
}

/// Where a line that could hold the text up to `end` ends, so that it splits a word only when the word alone is longer
/// than a line.
int lineEnd(const QBitArray& breaks, int start, int end)
{
    // With breaks at 4 and 8, a line from 0 that could reach 6 ends at 4. A line from 4 that could
    // reach 7 finds no break on the way and ends at 7, inside the word.
    if (breaks.testBit(end))
        return end;
    for (int at = end - 1; at > start; --at) {
        if (breaks.testBit(at))
            return at;
    }
    return end;
}

QList<QTextLayout::FormatRange> formatsOf(const StyledText& text, double scale)
{
    QList<QTextLayout::FormatRange> formats;
    // Sizes of runs shrink along with the label: a run of 40 in a label of 28 that is drawn at 21
    // gets 30. A run without a colour of its own takes the painter's pen.
    for (const StyledText::Run& run : text.runs) {
        QTextCharFormat format;
        if (run.bold)
            format.setFontWeight(QFont::Bold);
        if (run.italic)
            format.setFontItalic(true);
        if (run.color.isValid())
            format.setForeground(run.color);
        if (run.size > 0)
            format.setProperty(QTextFormat::FontPixelSize, std::max(1, qRound(run.size * scale)));
        formats.append({run.start, run.length, format});
    }
    return formats;
}

} // namespace

LabelItem::LabelItem()
{
    connect(this, &LabelItem::contentChanged, this, &LabelItem::readText);
    connect(this, &LabelItem::fontChanged, this, &LabelItem::measure);
}

void LabelItem::paint(QPainter& painter)
{
    painter.setPen(_color);
    fitted().layout.draw(&painter, {0, topOffset()});
}

std::vector<QRectF> LabelItem::characterAreas(int start, int length)
{
    std::vector<QRectF> areas;
    const QTextLayout& layout = fitted().layout;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // Clips the wanted range to the line. With ten characters to a line, start 8 and length 5
        // give 8 to 10 on the first line and 10 to 13 on the second.
        const int from = std::max(start, line.textStart());
        const int to = std::min(start + length, line.textStart() + line.textLength());
        if (from < to) {
            const double left = line.cursorToX(from);
            areas.emplace_back(left, topOffset() + line.y(), line.cursorToX(to) - left, line.height());
        }
    }
    return areas;
}

bool LabelItem::isElided()
{
    // Called for its effect: it brings _elided up to date.
    fitted();
    return _elided;
}

void LabelItem::componentComplete()
{
    // The base comes first, because measure does nothing until the item counts as complete.
    PainterItem::componentComplete();
    measure();
}

void LabelItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    if (newGeometry.size() != oldGeometry.size())
        _fitted.reset();
    PainterItem::geometryChange(newGeometry, oldGeometry);
    // Height depends on width alone. Ignoring a change of height keeps the label from measuring
    // again when its own implicit height resizes it.
    if (newGeometry.width() != oldGeometry.width())
        measureHeight();
}

void LabelItem::readText()
{
    _styled = _markup ? parseMarkup(_text) : StyledText{_text};
    measure();
}

void LabelItem::measure()
{
    if (!isComponentComplete())
        return;
    _fitted.reset();
    // Stored before the implicit width is set, since that may change the width and so run
    // measureHeight, which reads it.
    _naturalExtent = arrange(_styled.plain, _size, unlimited)->extent;
    setImplicitWidth(std::ceil(_naturalExtent.width()));
    measureHeight();
    update();
}

void LabelItem::measureHeight()
{
    if (!isComponentComplete())
        return;
    double needed = _naturalExtent.height();
    const bool wraps = width() > 0 && width() + slack < _naturalExtent.width();
    // When nothing wraps, the natural height will do, unless maxLines may cut off lines that the
    // text itself breaks.
    if (wraps || (_maxLines > 0 && _styled.plain.contains('\n'))) {
        const auto wrapped = arrange(_styled.plain, _size, wraps ? width() : unlimited);
        const int lines = wrapped->layout.lineCount();
        // The bottom of the last line allowed: with five lines and maxLines 2, that of the second.
        needed = wrapped->layout.lineAt((_maxLines > 0 ? std::min(lines, _maxLines) : lines) - 1).rect().bottom();
    }
    setImplicitHeight(std::ceil(needed));
}

std::unique_ptr<LabelItem::Arrangement> LabelItem::arrange(const QString& plain, int size, double width) const
{
    QFont font(QStringList{"Roboto", "Noto Color Emoji"});
    font.setPixelSize(std::max(size, 1));
    font.setWeight(QFont::Weight(_weight));
    font.setItalic(_italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    const std::optional<QBitArray> breaks = breaksOfEndlessWords(plain);
    QTextOption option{Qt::Alignment(_align)};
    option.setUseDesignMetrics(true);
    // Breaking anywhere measures no further than the line's end.
    option.setWrapMode(breaks ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);

    auto result = std::make_unique<Arrangement>();
    QTextLayout& layout = result->layout;
    // QTextLayout breaks lines at this separator, not at a newline. One character replaces one, so
    // positions still match the plain text.
    layout.setText(QString(plain).replace('\n', QChar::LineSeparator));
    layout.setFont(font);
    layout.setTextOption(option);
    // Runs always come from the whole styled text, even when `plain` is a shortened copy, as a cut
    // leaves the positions before it unchanged.
    layout.setFormats(formatsOf(_styled, double(size) / _size));
    layout.setCacheEnabled(true);
    layout.beginLayout();
    double top = 0;
    result->extent = {0, 0};
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width + slack);
        // Qt has filled the line to its last character that fits; here it is taken back to a
        // permitted break. The last line needs none.
        if (breaks && line.textStart() + line.textLength() < plain.size()) {
            const int end = lineEnd(*breaks, line.textStart(), line.textStart() + line.textLength());
            if (end < line.textStart() + line.textLength())
                line.setNumColumns(end - line.textStart(), width + slack);
        }
        line.setPosition({0, top});
        // Spacing counts between lines but not after the last: two lines of 30 at a spacing of
        // 1.08 take 32.4 + 30 = 62.4.
        result->extent = {std::max(result->extent.width(), line.naturalTextWidth()), top + line.height()};
        top += line.height() * _lineSpacing;
        const int start = line.textStart();
        // A line that starts between two letters or digits has cut a word; one that starts after a
        // space or hyphen has not.
        if (start > 0 && start < plain.size() && plain[start - 1].isLetterOrNumber() && plain[start].isLetterOrNumber())
            result->splitsWord = true;
    }
    layout.endLayout();
    return result;
}

bool LabelItem::fits(const Arrangement& arrangement) const
{
    // Width needs no test, as the lines were already broken to it. A maxLines of 0 sets no limit.
    return (_maxLines == 0 || arrangement.layout.lineCount() <= _maxLines) &&
           arrangement.extent.height() <= height() + slack;
}

int LabelItem::linesThatFit(const Arrangement& arrangement) const
{
    int lines = arrangement.layout.lineCount();
    if (_maxLines > 0)
        lines = std::min(lines, _maxLines);
    // One line always remains, even in an item too low for it.
    while (lines > 1 && arrangement.layout.lineAt(lines - 1).rect().bottom() > height() + slack)
        --lines;
    return lines;
}

const LabelItem::Arrangement& LabelItem::fitted()
{
    if (_fitted)
        return *_fitted;
    // Size 50 may shrink to 30. Size 28 would reach 16 but stops at 22, and size 18 does not
    // shrink at all.
    const int smallest = std::min(_size, std::max(_minSize > 0 ? _minSize : _size * 3 / 5, smallestReadableSize));
    int size = _size;
    _fitted = arrange(_styled.plain, size, width());
    // A word too long for a line at any size is split at the full size rather than shrunk for nothing.
    const bool shrinkingKeepsWords =
        _fitted->splitsWord && size > smallest && !arrange(_styled.plain, smallest, width())->splitsWord;
    while (size > smallest && (!fits(*_fitted) || (_fitted->splitsWord && shrinkingKeepsWords))) {
        // Each step is a whole new layout, so large sizes fall faster: 40, 38, 36, but 30, 29, 28.
        // The outer max makes the last step land on the smallest size.
        size = std::max(smallest, size - std::max(1, size / 16));
        _fitted = arrange(_styled.plain, size, width());
    }

    const int lines = linesThatFit(*_fitted);
    _elided = lines < _fitted->layout.lineCount();
    if (_elided) {
        // Starts from the first line that has no room and goes back until the text and its
        // ellipsis take no more than `lines` lines. For "ab", a newline and "cd" with room for one
        // line, the cut moves from 3 to 2 and gives "ab…". Cursor positions keep characters made
        // of several code units whole; at 0 only the ellipsis is left.
        int end = _fitted->layout.lineAt(lines).textStart();
        do {
            end = _fitted->layout.previousCursorPosition(end);
            _fitted = arrange(_styled.plain.left(end) + "…", size, width());
        } while (end > 0 && _fitted->layout.lineCount() > lines);
    }
    return *_fitted;
}

double LabelItem::topOffset()
{
    // With a height of 100 and text of 60, the offset is 0, 20 or 40 for top, centre and bottom.
    // Text taller than the item makes it negative, so centred text overflows equally above and
    // below.
    const double spare = height() - fitted().extent.height();
    return _valign == Qt::AlignTop ? 0 : _valign == Qt::AlignBottom ? spare : spare / 2;
}
