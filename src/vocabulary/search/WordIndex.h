#pragma once

#include <QStringList>

#include <unordered_map>
#include <vector>

struct QuestionOneLangOnly;

/// Finds the ids of words by their text, through the runs of three characters that the texts share.
class WordIndex {
public:
    /// No shorter text can be found, or find anything.
    static constexpr int trigramLength = 3;

    /// Which entries a search looks at.
    enum class Side { Both, English, Native };

    /// The entry's text is in lower case already.
    void createIndexFor(const QuestionOneLangOnly& word);
    bool isEmpty() const { return ngrams.empty(); }

    /// Words that begin with the text, hold it, or are a slip of the finger away from it; the best first.
    std::vector<QString> variants(const QString& typo, size_t limit) const;
    /// Words equal to the text, then English words equal to its stem.
    std::vector<QString> exact(const QString& typo, Side side, size_t limit) const;

    /// The text without "s", "ing" or "ed"; empty when it has none of these endings.
    static QStringView cutEnnWord(QStringView typo);
    /// The number of insertions, deletions and substitutions that turn one text into the other.
    static int levenstainAutomation(QStringView s1, QStringView s2);

private:
    /// One text of one word.
    struct Entry {
        QString questionId;
        QString text;
        bool isEn;
        /// The texts that find it: the whole text and, when it lists several senses, each of them.
        QStringList forms;
    };

    std::vector<const Entry*> ngrammSearch(QStringView typo) const;
    static int score(const Entry& entry, QStringView typo, QStringView stem);
    static int score(QStringView text, bool isEn, QStringView typo, QStringView stem);

    std::vector<Entry> _entries;
    /// From three packed characters to positions in `_entries`.
    std::unordered_map<quint64, std::vector<int>> ngrams;
};
