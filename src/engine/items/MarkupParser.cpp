/*
 * Splits marked-up text into plain text and styled runs in one pass from left to right. Each kind
 * of tag has its own stack with the default style at the bottom, and the text between two tags
 * becomes a run styled by the four tops. As the stacks are independent, bold may close before an
 * italic opened inside it.
 */
#include "engine/items/MarkupParser.h"

#include "engine/ui/Text.h"

#include <QRegularExpression>

namespace {

// Qt reads eight digits with alpha first, so the last pair moves to the front: FF000080 becomes
// #80FF0000. With six digits mid(6) is empty and the colour is opaque.
QColor colorFromRgba(const QString& digits)
{
    return QColor('#' + digits.mid(6) + digits.left(6));
}

// The bottom entry is never popped, so a stray closing tag changes nothing and back() stays valid.
template <class Value>
void pushOrPop(std::vector<Value>& stack, bool closing, Value value)
{
    if (!closing)
        stack.push_back(value);
    else if (stack.size() > 1)
        stack.pop_back();
}

} // namespace

StyledText parseMarkup(const QString& markup)
{
    static const QRegularExpression tag("<(?:/?[bi]|/color|/size|color=#((?:[0-9A-Fa-f]{2}){3,4})|size=([0-9]{1,3}))>");
    StyledText result;
    std::vector<bool> bold{false};
    std::vector<bool> italic{false};
    std::vector<QColor> colors{QColor()};
    std::vector<int> sizes{0};
    qsizetype position = 0;

    const auto takeTextUpTo = [&](qsizetype end) {
        const int length = int(end - position);
        if (length > 0)
            result.runs.push_back(
                {int(result.plain.size()), length, bold.back(), italic.back(), colors.back(), sizes.back()});
        result.plain += markup.mid(position, length);
    };
    for (const QRegularExpressionMatch& match : tag.globalMatch(markup)) {
        takeTextUpTo(match.capturedStart());
        position = match.capturedEnd();
        const bool closing = match.capturedView()[1] == '/';
        switch (match.capturedView()[closing ? 2 : 1].unicode()) {
        case 'b': pushOrPop(bold, closing, true); break;
        case 'i': pushOrPop(italic, closing, true); break;
        case 'c': pushOrPop(colors, closing, colorFromRgba(match.captured(1))); break;
        default: pushOrPop(sizes, closing, match.captured(2).toInt()); break;
        }
    }
    takeTextUpTo(markup.size());
    // Done after the matching, so a restored bracket cannot be taken for the start of a tag.
    result.plain.replace(Text::escapedBracket, '<');
    return result;
}
