#pragma once

#include "engine/core/Geometry.h"

#include <QString>

#include <vector>

enum class CharBtnType { BackspaceBtn = 1, CharBtn = 2, FreeSpace = 3 };

/// One key of the on-screen keyboard.
struct CharBtnInfo {
    /// The character that it types.
    QString str;
    /// Its share of the line; 0 for a key of standard width.
    double length = 0;
    CharBtnType type = CharBtnType::CharBtn;
};

/// One line of keys.
struct CharBtnLineInfo {
    std::vector<CharBtnInfo> btns;
    double height = 90;
};

/// Where the spelling exercises put their slots, letters and keys. A position is that of the element's top centre,
/// from the top centre of its parent.
namespace SpellingLayout {

struct Place {
    Vec2 position;
    Vec2 size;
};

struct Key {
    CharBtnInfo info;
    Place place;
};

/// Whether a space between words is a slot to type into or only a gap.
enum class Spaces { Slots, Gaps };

/// One place for each character of the word. Rows break after a space where one fits, so that only a word longer
/// than a whole row is split; a gap that ends a row takes no room in it.
std::vector<Place> answerRow(const QString& word, bool isVeryLongScreen, Spaces spaces);
std::vector<Place> letterButtons(int count, bool isWideScreen);

std::vector<CharBtnLineInfo> getKeyboardENChars();
/// The keys, without the free spaces between them, in an area of that width.
std::vector<Key> keyboard(const std::vector<CharBtnLineInfo>& lines, double areaWidth);

/// The size of the box, centred on the parent and hanging from its top, that holds all these places.
Vec2 extent(const std::vector<Place>& places);

} // namespace SpellingLayout
