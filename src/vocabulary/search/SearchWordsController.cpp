/*
 * Answers word searches from an index in memory that follows the learner's native language.
 * createIndex starts createIndexes, which repeats build until the language indexed is the one in
 * use. build reads the rows in slices, lets a worker fill a new index and then swaps it in. The
 * searches take ids from the index, and recordsOf turns them into questions.
 */
#include "vocabulary/search/SearchWordsController.h"

#include "app/base/CommandDispatcher.h"
#include "app/base/Session.h"
#include "app/base/ThreadTask.h"
#include "engine/core/Log.h"
#include "storage/DBBehaviour.h"
#include "storage/content/Localization.h"
#include "storage/content/QuestionsConfig.h"

namespace {

constexpr size_t maxVariants = 7;
constexpr size_t maxExact = 3;
constexpr int rowsPerFrame = 16;

// Pauses after every 16 rows, so 40 rows take two pauses. `words` has to outlive them, as the
// routine goes on writing through the pointer.
template <class Row>
Routine readRows(orm::Sequence<Row> rows, std::vector<std::unique_ptr<QuestionOneLangOnly>>* words)
{
    int count = 0;
    for (Row& row : rows) {
        row.question_txt = row.question_txt.toLower();
        words->push_back(std::make_unique<Row>(std::move(row)));
        if (++count % rowsPerFrame == 0)
            co_await nextFrame();
    }
}

// An id without a question is left out, so the result can be shorter than the limit.
std::vector<Question> recordsOf(const std::vector<QString>& ids)
{
    std::vector<Question> records;
    for (const QString& id : ids) {
        if (auto record = QuestionsConfig::instance().getQuestionByIdOrNull(id))
            records.push_back(std::move(*record));
    }
    return records;
}

} // namespace

void SearchWordsController::createIndex()
{
    if (!std::exchange(_followsLanguage, true)) {
        // A language chosen in a pop-up or brought by a save reaches the screens through this command.
        CommandDispatcher::Bind(Localization::LOCAL_UPDATED, &Session::instance(), [](const Command&) {
            // The instance is looked up when the command arrives, not captured, so the binding may
            // outlive it.
            if (SearchWordsController* self = existingInstance())
                self->createIndex();
        });
    }
    // A build under way is not started twice; its own loop notices a changed language.
    if (!creating && !isReady())
        Session::instance().startRoutine(createIndexes());
}

bool SearchWordsController::isReady() const
{
    // The language stays null until a first build succeeds. During a rebuild this is false, though
    // the searches still answer from the former index.
    return !creating && !_nativeLanguage.isNull() && _nativeLanguage == sw().getNativeLanguage();
}

std::vector<Question> SearchWordsController::SearchVariants(const QString& typo) const
{
    return recordsOf(_index.variants(typo, maxVariants));
}

std::vector<Question> SearchWordsController::SearchExact(const QString& typo) const
{
    return recordsOf(_index.exact(typo, WordIndex::Side::Both, maxExact));
}

std::vector<Question> SearchWordsController::SearchExact(const QString& typo, const QString& lang) const
{
    const bool isEnglish = lang == Localization::getDirLearningTo();
    // Compared with the language of the index, not the current setting, because the native side
    // holds that language until the next swap.
    if (!isEnglish && lang != _nativeLanguage)
        return {};
    return recordsOf(_index.exact(typo, isEnglish ? WordIndex::Side::English : WordIndex::Side::Native, maxExact));
}

Routine SearchWordsController::createIndexes()
{
    creating = true;
    co_await nextFrame();
    try {
        // The language may change again while its words are read or indexed.
        do
            co_await build();
        while (_nativeLanguage != sw().getNativeLanguage());
    } catch (const std::exception& error) {
        Log::error("SearchWordsController | the index could not be built: {0}", error);
        // The English list may be half read, and build takes any list that is not empty as
        // complete. Clearing it makes the next build read it again.
        _englishWords.clear();
    }
    creating = false;
}

Routine SearchWordsController::build()
{
    // The English texts stay the same for the run: a change of language reads only the new language's.
    if (_englishWords.empty())
        co_await readRows(QuestionsConfig::instance().getWordsLesson(), &_englishWords);
    WordList words;
    // Kept for the whole build: if the setting changes during a pause, `_nativeLanguage` still
    // names what was read and createIndexes sees the difference.
    const QString native = sw().getNativeLanguage();
    if (Localization::IsLocalExists(native))
        co_await readRows(QuestionsConfig::instance().getWordsLessonNative(native), &words);

    // The worker fills an index of its own, so that a search meanwhile never meets half of one.
    WordIndex fresh;
    // The worker refers to this routine's locals and to `_englishWords`, so none of them may
    // change or go away before the wait below ends.
    const ThreadTask task([&english = _englishWords, &words, &fresh] {
        for (const WordList* list : {&english, &words}) {
            for (const auto& word : *list)
                fresh.createIndexFor(*word);
        }
    });
    co_await task.WaitFor();
    if (task.hasFailed())
        throw std::runtime_error("the worker failed");
    // No pause lies between these two lines, so index and language change together. A failed
    // worker does not get here, and the former index stays in use.
    _index = std::move(fresh);
    _nativeLanguage = native;
}
