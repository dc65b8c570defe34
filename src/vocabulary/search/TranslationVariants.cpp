/*
 * Splits a translation at the commas and semicolons that stand outside brackets, in one pass that
 * tracks the bracket depth.
 */
#include "vocabulary/search/TranslationVariants.h"

#include <algorithm>

QStringList translationVariants(const QString& translation)
{
    QStringList variants;
    int depth = 0;
    qsizetype start = 0;
    const auto take = [&](qsizetype end) {
        if (QString variant = translation.sliced(start, end - start).trimmed(); !variant.isEmpty())
            variants << std::move(variant);
    };
    for (qsizetype i = 0; i < translation.size(); ++i) {
        const QChar c = translation[i];
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            // A stray closing bracket must not take the depth below zero, or no later separator
            // would split.
            depth = std::max(depth - 1, 0);
        } else if (depth == 0 && (c == u',' || c == u';')) {
            take(i);
            start = i + 1;
        }
    }
    // No separator was met, so the text goes back untrimmed, even when empty.
    if (start == 0)
        return {translation};
    take(translation.size());
    return variants;
}
