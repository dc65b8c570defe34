#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/Shared.h"
#include "storage/records/Question.h"
#include "vocabulary/search/WordIndex.h"

/// Finds course words by typed text, in English and in the learner's language. Its index is built once a run, in the
/// background; until it is finished nothing is found.
class SearchWordsController : public Shared<SearchWordsController> {
public:
    /// Starts the build, unless it is done or under way.
    void createIndex();
    bool isCreating() const { return creating; }

    /// At most seven words, the best first. Forgives letter case, a typing error, an ending and an unfinished word.
    std::vector<Question> SearchVariants(const QString& typo) const;
    /// At most three words whose lower-case text is `typo` or, after those, its English stem.
    std::vector<Question> SearchExact(const QString& typo) const;
    /// The same among the texts of one language: the Spanish "red" is not the English one.
    std::vector<Question> SearchExact(const QString& typo, const QString& lang) const;

private:
    Routine createIndexes();
    Routine build();

    WordIndex _index;
    /// The language that was indexed beside English.
    QString _nativeLanguage;
    bool creating = false;
};
