/*
 * Works out where the answer slots, letter buttons and keyboard keys go, as plain numbers without
 * touching any element. Answer rows break at spaces where they can, letter buttons fill fixed
 * rows, and key widths derive from the first keyboard line. Rows are centred on x = 0 and go down
 * in negative y. The place at an index belongs to the character or button of that index, so
 * callers can walk both together; free spaces are the exception and yield no key.
 */
#include "learning/exercises/spelling/SpellingLayout.h"

using SpellingLayout::Place;

namespace {

constexpr double gap = 5;

constexpr Vec2 slotSize{64, 96};
constexpr Vec2 slotPitch{72, 111};
constexpr int slotsInRow = 10;
constexpr int slotsInNarrowRow = 9;

constexpr Vec2 letterSize{90, 137};
constexpr int lettersInRow = 7;
constexpr int manyLetters = 15;
constexpr Vec2 slimLetterSize{70, 137};
constexpr int slimLettersInRow = 9;

constexpr double keyboardMargins = 20;
constexpr double keyHeight = 100;

/// Fills rows from the top and centres each by itself.
std::vector<Place> centredRows(int count, int perRow, Vec2 size, Vec2 pitch)
{
    std::vector<Place> places;
    for (int index = 0; index < count; ++index) {
        const int row = index / perRow;
        // The last row may be shorter and is centred by its own count. With 9 letters, 7 to a row
        // and a pitch of 95, the second row holds 2 letters at x = -47.5 and 47.5.
        const int inRow = std::min(count - perRow * row, perRow);
        places.push_back({{(index % perRow - inRow * 0.5 + 0.5) * pitch.x, -row * pitch.y}, size});
    }
    return places;
}

/// The end of the row that starts at `start`: past the last space that still fits, or past a full row when no
/// space does.
qsizetype rowEnd(const QString& word, qsizetype start, int perRow, SpellingLayout::Spaces spaces)
{
    if (word.size() - start <= perRow)
        return word.size();
    // A space that is a slot must fit in the row itself, while a gap may lie just past it. With 10
    // to a row, "understand it" breaks after its space if that is a gap, and before it if it is a
    // slot.
    const qsizetype lastFitting = start + perRow - (spaces == SpellingLayout::Spaces::Slots ? 1 : 0);
    for (qsizetype index = lastFitting; index > start; --index)
        if (word[index].isSpace())
            return index + 1;
    return start + perRow;
}

CharBtnLineInfo lineOfLetters(const QString& letters)
{
    CharBtnLineInfo line{{}, keyHeight};
    for (const QChar letter : letters)
        line.btns.push_back({letter});
    return line;
}

} // namespace

std::vector<Place> SpellingLayout::answerRow(const QString& word, bool isVeryLongScreen, Spaces spaces)
{
    const int perRow = isVeryLongScreen ? slotsInNarrowRow : slotsInRow;
    std::vector<Place> places;
    int row = 0;
    for (qsizetype start = 0; start < word.size(); ++row) {
        const qsizetype end = rowEnd(word, start, perRow, spaces);
        // The gap stays in the list, so that indexes still match the word, but is left out of the
        // count used for centring. The last row is exempt because no break follows it.
        const bool endsWithGap = spaces == Spaces::Gaps && end < word.size() && word[end - 1].isSpace();
        const auto inRow = double(end - start - (endsWithGap ? 1 : 0));
        for (qsizetype index = start; index < end; ++index)
            places.push_back(
                {{(double(index - start) - inRow * 0.5 + 0.5) * slotPitch.x, -row * slotPitch.y}, slotSize});
        start = end;
    }
    return places;
}

std::vector<Place> SpellingLayout::letterButtons(int count, bool isWideScreen)
{
    // Slimmer buttons save a row on long words: 15 letters take two rows of up to 9 instead of
    // three of up to 7.
    const bool slim = isWideScreen && count >= manyLetters;
    const Vec2 size = slim ? slimLetterSize : letterSize;
    return centredRows(count, slim ? slimLettersInRow : lettersInRow, size, size + Vec2{gap, gap});
}

std::vector<CharBtnLineInfo> SpellingLayout::getKeyboardENChars()
{
    // The shares of this line add up to 1, and the free spaces at both ends keep its keys centred.
    const CharBtnInfo freeSpace{{}, 0.1, CharBtnType::FreeSpace};
    const CharBtnInfo backspace{"<", 0.15, CharBtnType::BackspaceBtn};
    return {lineOfLetters("qwertyuiop"),
            lineOfLetters("asdfghjkl"),
            lineOfLetters("zxcvbnm"),
            {{freeSpace, {"-", 0.15}, {" ", 0.5}, backspace, freeSpace}, keyHeight}};
}

std::vector<SpellingLayout::Key> SpellingLayout::keyboard(const std::vector<CharBtnLineInfo>& lines, double areaWidth)
{
    const double available = areaWidth - keyboardMargins;
    const auto firstLineKeys = double(lines.front().btns.size());
    // The first line sets the width of a standard key, so it must exist and have keys. An area of
    // 665 leaves 645 inside the margins; ten keys with nine gaps of 5 are then 60 wide each.
    const double standardWidth = (available - gap * (firstLineKeys - 1)) / firstLineKeys;

    std::vector<Key> keys;
    double y = 0;
    for (const CharBtnLineInfo& line : lines) {
        // A line whose first key has a share is laid out over the full width, so shares and
        // standard widths are not meant to be mixed in it.
        const bool fillsWidth = &line == &lines.front() || line.btns.front().length != 0;
        const double lineWidth = fillsWidth ? available : (standardWidth + gap) * double(line.btns.size());
        double x = -lineWidth / 2;
        for (const CharBtnInfo& key : line.btns) {
            // The gap is taken out of the key's share, except for the last key, which has none
            // after it. The line therefore ends exactly at the available width.
            const double sharedWidth = lineWidth * key.length - (&key == &line.btns.back() ? 0 : gap);
            const double width = key.length == 0 ? standardWidth : sharedWidth;
            if (key.type != CharBtnType::FreeSpace)
                keys.push_back({key, {{x + width / 2, y}, {width, line.height}}});
            // Free spaces advance x as well, although they add no key.
            x += width + gap;
        }
        y -= line.height + gap;
    }
    return keys;
}

Vec2 SpellingLayout::extent(const std::vector<Place>& places)
{
    Vec2 box;
    for (const Place& place : places) {
        // The box is symmetrical about the parent's centre, so the farthest edge on either side
        // counts twice. Ten slots in a row have their outermost centres at 324, which gives 2 *
        // 324 + 64 = 712.
        box.x = std::max(box.x, 2 * std::abs(place.position.x) + place.size.x);
        box.y = std::max(box.y, place.size.y - place.position.y);
    }
    return box;
}
