/*
 * Keeps each word's text with its senses, and maps packed runs of three characters to the entries
 * that hold them. Both searches first gather the entries that share a run with the typed text and
 * then judge only those: `variants` by edit distance less bonuses, `exact` by equality with a
 * form. The map holds positions, not pointers, so it stays valid while the vector of entries
 * grows.
 */
#include "vocabulary/search/WordIndex.h"

#include "storage/records/QuestionOneLangOnly.h"
#include "vocabulary/search/TranslationVariants.h"

#include <QVarLengthArray>

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

// Points are edits less bonuses, so fewer is better. "app" is two edits from "apple" and earns
// both bonuses: 2 - 3 = -1, which is kept.
constexpr int containsBonus = 1;
constexpr int prefixBonus = 2;
constexpr int worstKeptScore = 1;
/// No bonus can save a word that is this many edits away.
constexpr int hopelessDistance = worstKeptScore + containsBonus + prefixBonus + 1;

/// Those with a blank or a comma are left out, so that a phrase is found through its words.
std::vector<quint64> trigramsOf(QStringView text)
{
    std::vector<quint64> trigrams;
    for (qsizetype i = 0; i + WordIndex::trigramLength <= text.size(); ++i) {
        const QStringView run = text.sliced(i, WordIndex::trigramLength);
        // Three 16-bit units fill 48 of the 64 bits, so different runs never share a key. "to eat"
        // yields only "eat", as its other runs hold the blank.
        if (!run.contains(u' ') && !run.contains(u','))
            trigrams.push_back(quint64(run[0].unicode()) << 32 | quint64(run[1].unicode()) << 16 | run[2].unicode());
    }
    return trigrams;
}

/// Texts of very different lengths are not measured, which keeps a pasted page as quick as a word.
int distanceIfClose(QStringView a, QStringView b)
{
    // Two texts are at least as many edits apart as their lengths differ, so the shortcut drops no
    // word that the full measure would keep: 5 - 3 = 2 is already too many points.
    return std::abs(a.size() - b.size()) >= hopelessDistance ? hopelessDistance : WordIndex::levenstainAutomation(a, b);
}

} // namespace

void WordIndex::createIndexFor(const QuestionOneLangOnly& word)
{
    const int position = int(_entries.size());
    _entries.push_back({word.questionId, word.question(), word.isEn(), {}});
    Entry& entry = _entries.back();
    entry.forms = translationVariants(entry.text);
    // With several senses the whole text becomes a form too, so "есть, кушать" is found by three
    // texts.
    if (entry.forms.size() > 1)
        entry.forms.prepend(entry.text);
    // Each sense is a part of the whole text, so the whole text's runs hold theirs.
    for (const quint64 trigram : trigramsOf(_entries.back().text))
        ngrams[trigram].push_back(position);
}

std::vector<QString> WordIndex::variants(const QString& typo, size_t limit) const
{
    const QString text = typo.trimmed().toLower();
    // The stem is a view into `text`, which must stay alive and unchanged until the scoring is
    // done.
    const QStringView stem = cutEnnWord(text);
    std::vector<std::pair<int, const Entry*>> kept;
    for (const Entry* candidate : ngrammSearch(text)) {
        if (const int points = score(*candidate, text, stem); points <= worstKeptScore)
            kept.emplace_back(points, candidate);
    }
    // Stable, so that words with equal points keep the order in which `ngrammSearch` met them.
    std::ranges::stable_sort(kept, {}, [](const auto& scored) { return scored.first; });

    std::vector<QString> ids;
    for (size_t i = 0; i < std::min(limit, kept.size()); ++i)
        ids.push_back(kept[i].second->questionId);
    return ids;
}

std::vector<QString> WordIndex::exact(const QString& typo, Side side, size_t limit) const
{
    // Unlike in `variants`, the text is neither trimmed nor lowered here: "Cat" does not equal
    // "cat".
    const QStringView stem = cutEnnWord(typo);
    std::vector<QString> ids;
    std::vector<QString> stemIds;
    for (const Entry* candidate : ngrammSearch(typo)) {
        if (side != Side::Both && candidate->isEn != (side == Side::English))
            continue;
        // An empty stem matches nothing, because a candidate holds at least one run and empty
        // senses are never stored.
        if (candidate->forms.contains(typo))
            ids.push_back(candidate->questionId);
        else if (candidate->isEn && candidate->forms.contains(stem))
            stemIds.push_back(candidate->questionId);
    }
    // Stem matches go last, so the limit cuts them before the full matches.
    ids.insert(ids.end(), stemIds.begin(), stemIds.end());
    ids.resize(std::min(limit, ids.size()));
    return ids;
}

QStringView WordIndex::cutEnnWord(QStringView typo)
{
    // The first ending that fits is cut and the spelling is not mended: "played" gives "play",
    // "making" gives "mak".
    for (const QStringView ending : {QStringView(u"s"), QStringView(u"ing"), QStringView(u"ed")}) {
        if (typo.endsWith(ending))
            return typo.chopped(ending.size());
    }
    return {};
}

int WordIndex::levenstainAutomation(QStringView s1, QStringView s2)
{
    // One row of the table at a time is all that the next needs.
    QVarLengthArray<int> row(s2.size() + 1);
    // Before any letter of `s1`, reaching the first j letters of `s2` takes j insertions.
    std::iota(row.begin(), row.end(), 0);
    for (const QChar letter : s1) {
        int diagonal = row[0]++;
        for (qsizetype j = 1; j < row.size(); ++j) {
            // At this point `row[j]` is still the cell above, `row[j - 1]` is the new one to the
            // left, and `diagonal` is the old value of that left cell, saved before it was
            // overwritten.
            const int substitution = diagonal + (letter == s2[j - 1] ? 0 : 1);
            diagonal = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, substitution});
        }
    }
    return row.back();
}

std::vector<const WordIndex::Entry*> WordIndex::ngrammSearch(QStringView typo) const
{
    std::vector<const Entry*> candidates;
    std::vector<bool> taken(_entries.size());
    for (const quint64 trigram : trigramsOf(typo)) {
        const auto holders = ngrams.find(trigram);
        if (holders == ngrams.end())
            continue;
        for (const int position : holders->second) {
            // An entry that shares several runs, or holds one run twice, is listed once.
            if (!taken[position])
                candidates.push_back(&_entries[position]);
            taken[position] = true;
        }
    }
    return candidates;
}

/// A word that lists several senses scores as its closest one.
int WordIndex::score(const Entry& entry, QStringView typo, QStringView stem)
{
    // Should an entry have no forms, the maximum stays and `variants` drops it.
    int best = std::numeric_limits<int>::max();
    for (const QString& form : entry.forms)
        best = std::min(best, score(form, entry.isEn, typo, stem));
    return best;
}

int WordIndex::score(QStringView text, bool isEn, QStringView typo, QStringView stem)
{
    int points = distanceIfClose(typo, text);
    // "cats" is one edit from "cat", but its stem is none, so "cat" scores 0.
    if (isEn && !stem.isEmpty())
        points = std::min(points, distanceIfClose(stem, text));
    // The bonuses go by the typed text, not by its stem. The very same text gets 0 - 3 = -3, the
    // best score there is.
    if (text.contains(typo))
        points -= containsBonus + (text.startsWith(typo) ? prefixBonus : 0);
    return points;
}
