/*
 * Cuts text into the words that get plates, and input down to the one word to translate.
 */
#include "vocabulary/translator/WordPieces.h"

#include "app/base/QuorvinExtensions.h"

#include <algorithm>

std::vector<WordPiece> wordPieces(QStringView text)
{
    constexpr QStringView delimiters = u" ,'’!?.\n()…+=^%$#@\"\\/*{}[]№;:";
    constexpr int shortestWord = 2;

    std::vector<WordPiece> pieces;
    int start = 0;
    // Runs one past the end so that the last word is closed too. "it's a cat" gives {0, 2} and {7,
    // 3}; "s" and "a" are too short.
    for (int end = 0; end <= text.size(); ++end) {
        if (end < text.size() && !delimiters.contains(text[end]))
            continue;
        if (end - start >= shortestWord)
            pieces.push_back({start, end - start});
        start = end + 1;
    }
    return pieces;
}

QString firstWord(QStringView input)
{
    const auto start = std::ranges::find_if(input, Quorvin::QuorvinExtensions::IsNotSpecChar);
    return QStringView(start, std::find(start, input.end(), u' ')).toString();
}
