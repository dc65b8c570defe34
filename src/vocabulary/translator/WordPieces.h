#pragma once

#include <QString>

#include <vector>

/// Where one word stands in a text.
struct WordPiece {
    int start = 0;
    int length = 0;

    bool operator==(const WordPiece&) const = default;
};

/// The words that get a plate: whatever stands between two delimiters, unless it is a single character.
std::vector<WordPiece> wordPieces(QStringView text);

/// What the translator makes of its input: leading punctuation goes, and so does everything from the first blank on.
QString firstWord(QStringView input);
