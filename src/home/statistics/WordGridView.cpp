/*
 * Pages through a list of word ids in a fixed set of slots. Choosing a sort order marks the ids as
 * stale and starts `UpdateInfo`, which reads them again through the subclass's `readWordIds`;
 * turning a page starts the same routine but keeps the ids. `canclick` stays false from an
 * accepted page tap until the load has ended.
 */
#include "home/statistics/WordGridView.h"

#include "home/words/ChangeSortType.h"
#include "home/words/WordStatisticPlace.h"
#include "storage/DBBehaviour.h"
#include "storage/content/Localization.h"
#include "storage/content/QuestionsConfig.h"
#include "ui/WinManager.h"

namespace {

void offerPage(const Button& button, const Image& arrow, bool exists)
{
    button.setInteractable(exists);
    arrow.setColor(exists ? WinManager::greenColor : WinManager::grayColor);
}

} // namespace

// Members are built in the order of their declaration, so `gridController` has to stay above
// `allItems` in the class.
WordGridView::WordGridView() : allItems(gridController.componentsInChildren<WordStatisticPlace>()) {}

void WordGridView::Init()
{
    // Needed before `sizeSlots`, which derives the number of rows from it.
    maxItemsOnScreen = int(allItems.size());
    sizeSlots();
    needReloadWords = true;
    currentSortType = ChangeSortType::EarlyLessonsFirst;
    wordIds.clear();
}

void WordGridView::sizeSlots() const
{
    constexpr int columns = 2;
    constexpr double sideMargin = 12;
    constexpr double verticalMargins = 10;
    constexpr double rowSpacing = 5;
    const int rows = maxItemsOnScreen / columns;
    gridController.set("cellWidth", WinManager::convasSize().x / columns - sideMargin);
    // With 8 slots in a grid 410 high there are 4 rows, each (410 - 10) / 4 - 5 = 95 high.
    gridController.set("cellHeight", (gridController.height() - verticalMargins) / rows - rowSpacing);
}

Routine WordGridView::UpdateInfo()
{
    co_await nextFrame();
    canclick = false;
    ShowLoader();
    co_await nextFrame();
    // The flag is cleared before the read, so a `SetNeedReload` that comes later in this load
    // still counts for the next one.
    if (std::exchange(needReloadWords, false)) {
        wordIds = readWordIds(currentSortType);
        noWordsText.setActive(wordIds.empty());
        co_await nextFrame();
    }
    fillPage();
    co_await endLoad();
    co_await nextFrame();
    canclick = true;
}

void WordGridView::fillPage() const
{
    const int count = int(wordIds.size());
    // With 10 slots and 25 words, page 1 has a next page since 20 < 25, and page 2 has none since
    // 30 is not.
    offerPage(nextPageBtn, nextPageBtnImage, maxItemsOnScreen * (curentPage + 1) < count);
    offerPage(prewPageBtn, prewPageBtnImage, curentPage > 0);

    const QString nativeLanguage = sw().getNativeLanguage();
    // Runs on over the whole list, so page 2 of 10 slots starts at 20 and its first word is
    // numbered 21. Slots past the last word are hidden.
    int index = maxItemsOnScreen * curentPage;
    for (const Ref<WordStatisticPlace>& slot : allItems) {
        slot->node().setActive(index < count);
        if (index < count) {
            const Question word = QuestionsConfig::instance().getQuestionById(wordIds[index]);
            slot->SetData(index + 1, word.questionLang(Localization::getDirLearningTo()),
                          word.questionLang(nativeLanguage), wordIds[index], holdsLikedWords());
        }
        ++index;
    }
}

void WordGridView::turnPage(int step)
{
    // Taken at once: a second tap before the load has begun would run off the first page.
    if (!std::exchange(canclick, false))
        return;
    curentPage += step;
    startRoutine(UpdateInfo());
}

void WordGridView::SortBtnClick()
{
    ChangeSortType::push()->setBtnCallback(guard([this](int sortType) {
        currentSortType = sortType;
        SetNeedReload();
        startRoutine(UpdateInfo());
    }));
}
