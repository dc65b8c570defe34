#pragma once

#include "home/statistics/BaseView.h"

class WordStatisticPlace;

/// A sortable list of words, shown a page at a time in the template's fixed slots.
class WordGridView : public BaseView {
public:
    void Init() override;
    Routine UpdateInfo() override;
    void NextPageClick() { turnPage(1); }
    void PrewPageClick() { turnPage(-1); }
    void SortBtnClick();
    /// Has the next load read the words again.
    void SetNeedReload() { needReloadWords = true; }

protected:
    WordGridView();

    virtual std::vector<QString> readWordIds(int sortType) const = 0;
    virtual bool holdsLikedWords() const = 0;

private:
    void sizeSlots() const;
    void turnPage(int step);
    void fillPage() const;

    Node gridController{this, "grid"};
    std::vector<Ref<WordStatisticPlace>> allItems;
    Button nextPageBtn{this, "nextPage", &WordGridView::NextPageClick};
    Image nextPageBtnImage{this, "nextPage/icon"};
    Button prewPageBtn{this, "previousPage", &WordGridView::PrewPageClick};
    Image prewPageBtnImage{this, "previousPage/icon"};
    Button sortBtn{this, "sortButton", &WordGridView::SortBtnClick};
    Node noWordsText{this, "emptyState"};
    std::vector<QString> wordIds;
    int maxItemsOnScreen = 0;
    int curentPage = 0;
    int currentSortType = 0;
    bool canclick = false;
    bool needReloadWords = false;
};
