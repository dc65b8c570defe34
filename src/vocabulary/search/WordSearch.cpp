/*
 * Turns each change of the typed text into a new list of rows: course words from the local index
 * and, when none of them is the text itself, a translation from the cloud. `inputChanged` drops a
 * pending wait and calls `showResults`, which lists at once, waits for the index first, or
 * searches nothing when the text is too short. Rows are reused from one search to the next. The
 * cloud answers later, so a counter tells whether its answer still belongs to the latest change.
 */
#include "vocabulary/search/WordSearch.h"

#include "engine/core/Log.h"
#include "engine/ui/Templates.h"
#include "vocabulary/search/SearchTranslateRequest.h"
#include "vocabulary/search/SearchWordElem.h"
#include "vocabulary/search/SearchWordsController.h"
#include "vocabulary/search/TranslationVariants.h"

REGISTER_COMPONENT(WordSearch);

namespace {

constexpr auto searchWordElem = "Prefabs/elements/searchWordElem";
constexpr double rowPitch = 95;
constexpr double firstRowGap = 5;

} // namespace

void WordSearch::Start()
{
    Templates::preload(searchWordElem);
    inputField.onChanged(this, [this] { inputChanged(); });
    setOpen(false);
}

void WordSearch::inputChanged()
{
    // A wait begun for the previous text would otherwise end by searching a second time.
    _waitsForIndex.stop();
    showResults(true);
}

void WordSearch::showResults(bool mayWait)
{
    // Any change, clearing too, leaves an earlier request's answer with no place to go.
    ++lastRequest;
    // Blanks alone open the box, although the trimmed text below is then too short to search.
    setOpen(!inputField.text().isEmpty());
    // The rows on show become spares: `appendRow` uses them up first, and those left at the end
    // are destroyed.
    unusedSearchElements = std::exchange(searchElements, {});

    const QString text = inputField.text().trimmed();
    const bool searches = text.size() >= WordIndex::trigramLength;
    // The order matters, since `waitForIndex` may start a build and a routine; it is asked only
    // for a searchable text and only when waiting is allowed.
    const bool waits = searches && mayWait && waitForIndex();
    if (searches && !waits && !listCourseWords(text))
        askCloud(text);
    // With no course words the notice shows while the cloud is asked, and `addRow` hides it again.
    nothingFound.setActive(searches && !waits && searchElements.empty());

    for (const auto& row : std::exchange(unusedSearchElements, {}))
        row->node().destroy();
}

bool WordSearch::waitForIndex()
{
    SearchWordsController& words = SearchWordsController::instance();
    if (words.isReady())
        return false;
    words.createIndex();
    // If no build is under way even now, there is nothing to wait for and the search uses the
    // index as it is.
    if (!words.isCreating())
        return false;
    // The words of the learner's language are on their way: the text is looked up again once they are in, and
    // then with whatever the index holds, should the build have failed.
    _waitsForIndex = startRoutine([](WordSearch* self) -> Routine {
        // The object comes in as a parameter, because a capture would die with the temporary
        // lambda while the coroutine is still suspended.
        co_await until([] { return !SearchWordsController::instance().isCreating(); });
        // With `true`, a failed build would be asked for again and again.
        self->showResults(false);
    }(this));
    return true;
}

void WordSearch::clsBtnClicked()
{
    inputField.setText({});
    inputField.unfocus();
}

void WordSearch::setOpen(bool open)
{
    touchCatcher.setActive(open);
    clsBtn.setActive(open);
    plsImg.setActive(!open);
}

bool WordSearch::listCourseWords(const QString& text)
{
    bool exact = false;
    QStringList listed;
    for (const Question& word : SearchWordsController::instance().SearchVariants(text)) {
        // A word that is spelt alike in both languages is found once for each.
        if (listed.contains(word.questionId))
            continue;
        listed << word.questionId;
        const QString native = word.questionNativ();
        // The text may be the whole translation, one of its senses, or the word without its
        // prefix. Letter case counts here, though the search ignored it.
        if (native == text || translationVariants(native).contains(text) || word.questionWhithoutPrefix() == text) {
            exact = true;
            Log::info("exact str = {0} q.questionWhithoutPrefix() = {1} q.questionNativ() = {2}", text,
                      word.questionWhithoutPrefix(), word.questionNativ());
        }
        appendRow().setQuestion(word, text);
    }
    return exact;
}

void WordSearch::askCloud(const QString& text)
{
    // `number` is copied when the request is sent. Any later change raises `lastRequest`, so an
    // older answer no longer matches and adds no row.
    const auto addRow = [this, number = lastRequest](const SearchTranslateRequest& request) {
        if (number != lastRequest || request.text != inputField.text())
            return;
        appendRow().setWord(request.text, request.translated, request.langFrom, request.langTo);
        nothingFound.setActive(false);
    };
    SearchTranslateRequest().setText(text).setDel(guard(addRow)).Request();
}

SearchWordElem& WordSearch::appendRow()
{
    Ref<SearchWordElem> row;
    // Once `showResults` has ended no spares are left, so a late cloud answer gets a new row.
    if (unusedSearchElements.empty()) {
        row = Templates::instantiate<SearchWordElem>(searchWordElem, resultHolder);
    } else {
        row = unusedSearchElements.front();
        unusedSearchElements.erase(unusedSearchElements.begin());
    }
    // Reckoned before the row joins the list: the first sits at -5, the second at -100.
    row->node().setAnchoredPosition({0, -rowPitch * double(searchElements.size()) - firstRowGap});
    searchElements.push_back(row);
    return *row;
}
