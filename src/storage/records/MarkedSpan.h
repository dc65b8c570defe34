#pragma once

#include <QString>

#include <optional>

/// The part of a sentence that the content marks with braces, the braces included.
struct MarkedSpan {
    qsizetype start = 0;
    qsizetype length = 0;

    /// From the first "{" through the first "}"; nothing when one is missing or they stand the wrong way round.
    static std::optional<MarkedSpan> find(const QString& sentence)
    {
        const qsizetype open = sentence.indexOf(u'{');
        const qsizetype close = sentence.indexOf(u'}');
        if (open < 0 || close < open)
            return std::nullopt;
        return MarkedSpan{open, close - open + 1};
    }
};
