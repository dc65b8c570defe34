#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/Shared.h"
#include "storage/records/Question.h"
#include "storage/records/QuestionOneLangOnly.h"
#include "vocabulary/search/WordIndex.h"

/// Finds course words by typed text, in English and in the learner's language. Its index is built in the background,
/// at start and again whenever the learner's language changes; until a build is finished nothing new is found.
class SearchWordsController : public Shared<SearchWordsController> {
public:
    /// Starts a build for the learner's present language, unless the index holds it already or is being built. A
    /// build under way that the language has overtaken is followed by another. From the first call on, every change
    /// of language that the screens are told of starts one.
    void createIndex();
    bool isCreating() const { return creating; }
    /// Whether the index is built, and for the learner's present language. Searches meanwhile wait for this.
    bool isReady() const;

    /// At most seven words, the best first. Forgives letter case, a typing error, an ending and an unfinished word.
    std::vector<Question> SearchVariants(const QString& typo) const;
    /// At most three words whose lower-case text is `typo` or, after those, its English stem.
    std::vector<Question> SearchExact(const QString& typo) const;
    /// The same among the texts of one language: the Spanish "red" is not the English one.
    std::vector<Question> SearchExact(const QString& typo, const QString& lang) const;

private:
    Routine createIndexes();
    Routine build();

    using WordList = std::vector<std::unique_ptr<QuestionOneLangOnly>>;

    WordIndex _index;
    /// Read once a run; only the build's worker uses it while it runs.
    WordList _englishWords;
    /// The language setting that was indexed beside English; null before the first build.
    QString _nativeLanguage;
    bool creating = false;
    bool _followsLanguage = false;
};
