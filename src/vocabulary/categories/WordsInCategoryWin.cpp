/*
 * Lists a category's words with only the rows in view active. Opening it starts fetchWords, which
 * gathers and sorts the words behind a loader and then lets firstFill lay out the first rows.
 * After that, scrolling moves rows between activeCells and disactiveCells, and showRow fills a
 * spare row for each index that comes into view. The add buttons take words from the top of the
 * same sorted list.
 */
#include "vocabulary/categories/WordsInCategoryWin.h"

#include "app/base/Analytics.h"
#include "app/base/AppConfig.h"
#include "engine/core/Log.h"
#include "engine/ui/Templates.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "storage/content/QuestionsConfig.h"
#include "ui/Localize.h"
#include "ui/UIManager.h"
#include "ui/popups/OldLoader.h"
#include "ui/popups/TopInfoPopup.h"
#include "vocabulary/categories/CategoryProgress.h"
#include "vocabulary/categories/WordCatListElem.h"
#include "vocabulary/lists/SpecLessonsCtrl.h"

#include <cmath>

REGISTER_COMPONENT(WordsInCategoryWin);

namespace {

constexpr auto catPrefab = "Prefabs/categoryes/WordCatListElem";
constexpr int wordsPerFrame = 8;
constexpr int rowsPerFrame = 3;

auto displayOrder(const QuestionFullInfo& word)
{
    // Words still to be learned come first, and among them those not skipped; the id settles ties.
    return std::tuple(word.qh.learned, word.qh.wordSkiped, word.q.id);
}

} // namespace

Ref<WordsInCategoryWin> WordsInCategoryWin::open(const QString& category)
{
    return UIManager::Show<WordsInCategoryWin>(WindowType::CategoryWordList)->setCategoryId(category);
}

void WordsInCategoryWin::Awake()
{
    // The first row tells the height of all.
    disactiveCells.push_back(Templates::instantiate<WordCatListElem>(catPrefab, scroll.content()));
    // This row serves only to be measured for now, and waits in the pool until showRow takes it.
    disactiveCells.back()->node().setActive(false);
    cellHeight = disactiveCells.back()->node().height();
    scroll.onScrolled(this, [this] { scrollScrolled(); });
}

Ref<WordsInCategoryWin> WordsInCategoryWin::setCategoryId(const QString& category)
{
    catId = category;
    title.setText(categoryName(catId).toUpper());
    _loader = OldLoader::showLoader();
    // Comes after catId is set, since the routine reads it.
    startRoutine(fetchWords());
    return this;
}

Routine WordsInCategoryWin::fetchWords()
{
    std::vector<QuestionFullInfo> fetched;
    try {
        std::vector<Question> records = QuestionsConfig::instance().questionsInCategory(catId);
        co_await nextFrame();
        for (Question& record : records) {
            // The history is looked up before the record is moved from, as the lookup needs its
            // id.
            const auto history = ww().getWordForIds(record.questionId);
            fetched.emplace_back(history, std::move(record));
            if (fetched.size() % wordsPerFrame == 0)
                co_await nextFrame();
        }
    } catch (const std::exception& error) {
        // The loader blocks everything, so it must go whatever happens.
        Log::exception(error);
    }
    co_await nextFrame();
    // After an exception this goes on with the words fetched so far.
    std::ranges::sort(fetched, {}, displayOrder);
    co_await nextFrame();

    // Until now the window's own list was empty, so scrolling during the fetch found no rows to
    // show.
    words = std::move(fetched);
    OldLoader::hide(std::exchange(_loader, {}));
    emptyState.setActive(words.empty());
    co_await firstFill();
}

Routine WordsInCategoryWin::firstFill()
{
    co_await nextFrame();
    // The range is asked again on each pass, because the list may be scrolled while the routine
    // waits for a frame.
    for (int index = 0; index < visibleRange().second; ++index) {
        showRow(index);
        if ((index + 1) % rowsPerFrame == 0)
            co_await nextFrame();
    }
    scroll.setContentHeight(cellHeight * double(words.size()));
}

void WordsInCategoryWin::scrollScrolled()
{
    const auto [first, end] = visibleRange();
    // Rows out of view are given back first, so that the loop below can reuse them instead of
    // creating more.
    std::erase_if(activeCells, [&](const Ref<WordCatListElem>& row) {
        if (row->id >= first && row->id < end)
            return false;
        row->node().setActive(false);
        disactiveCells.push_back(row);
        return true;
    });
    for (int index = first; index < end; ++index)
        showRow(index);
}

std::pair<int, int> WordsInCategoryWin::visibleRange() const
{
    // A pull beyond the top gives a negative offset, which could otherwise lead to a negative
    // index.
    const double top = std::max(0.0, scroll.scrollOffset());
    // The end is exclusive and takes in a row that is partly visible. With rows of 100, a height
    // of 350 and an offset of 220, the range is 2 to 6, so rows 2 to 5 show; with only 4 words it
    // ends at 4.
    const int end = int(std::ceil((top + scroll.height()) / cellHeight));
    return {int(top / cellHeight), std::min(end, int(words.size()))};
}

void WordsInCategoryWin::showRow(int index)
{
    // firstFill and scrolling can both ask for the same index, and a second row would lie on top
    // of the first.
    if (std::ranges::any_of(activeCells, [index](const auto& row) { return row->id == index; }))
        return;
    if (disactiveCells.empty())
        disactiveCells.push_back(Templates::instantiate<WordCatListElem>(catPrefab, scroll.content()));
    const Ref<WordCatListElem> row = disactiveCells.back();
    disactiveCells.pop_back();
    activeCells.push_back(row);

    // A reused row still holds its former word, so everything is set anew before it is shown.
    row->setQuestion(index, words[index].q, words[index].qh);
    row->node().setAnchoredPosition({0, -cellHeight * index});
    row->node().setActive(true);
}

void WordsInCategoryWin::addTop10Clicked()
{
    addFirst(Quorvin::AppConfig::WordsInLessonCount);
}

void WordsInCategoryWin::fillAllLessonsClicked()
{
    addFirst(Quorvin::AppConfig::WordsInLessonCount * Quorvin::AppConfig::MagicNumber6);
}

void WordsInCategoryWin::addFirst(int count)
{
    // The event carries the number asked for, while the message at the end gives the number really
    // added.
    Analytics::sendEvent("add_word_from_categoryes", {{"category", catId}, {"count", count}});
    int added = 0;
    for (int index = 0; index < std::min(count, int(words.size())); ++index) {
        // A copy, so the window's own record stays as it is.
        Question word = words[index].q;
        added += SpecLessonsCtrl::addQuestion(word, "category", false);
    }
    if (added == 0)
        return;

    // The category becomes the current one only if it supplied at least one word.
    tryStoring([&] { sw().setCurrentWordsCategory(catId); });
    // Only active rows need new marks; the others get theirs in setQuestion when they are shown
    // again.
    for (const auto& row : activeCells)
        row->setIcon();
    TopInfoPopup::push(localize("str_spec_lesson_filled_from_cat", added), SpecLessonsCtrl::toastSeconds);
}
