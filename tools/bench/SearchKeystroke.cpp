/*
 * Feeds ever longer prefixes of fixed texts to the search index of the running app, times each
 * lookup by itself, and sorts the times to read off the slow end.
 */
#include "bench/SearchKeystroke.h"

#include "vocabulary/search/SearchWordsController.h"

#include <QElapsedTimer>

#include <algorithm>

namespace bench {

namespace {

/// Prefixes, typos, endings and words of each native language, so that every kind of candidate list is met.
const QStringList typedTexts{"house",   "housr",     "walking", "books",  "evening", "beautiful", "information",
                             "кошка",   "собака",    "вечер",   "perro",  "gato",    "cachorro",  "livro",
                             "the cat", "aaaaaaaaa", "tion",    "ing st", "приве"};

} // namespace

double searchKeystrokeMilliseconds()
{
    const SearchWordsController& search = SearchWordsController::instance();
    std::vector<double> milliseconds;
    QElapsedTimer timer;
    for (const QString& text : typedTexts) {
        for (qsizetype length = 1; length <= text.size(); ++length) {
            timer.start();
            // The clock is read while found still lives, so freeing the results is not counted.
            const auto found = search.SearchVariants(text.first(length));
            milliseconds.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    std::ranges::sort(milliseconds);
    // The texts make 118 prefixes, so this takes index 116, the second slowest.
    return milliseconds.at(milliseconds.size() * 99 / 100);
}

} // namespace bench
