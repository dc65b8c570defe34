#pragma once

#include "ui/Popup.h"

/// Asks in which order a grid lists its words. The values are those of `DBWordsWorker::getLearnedWords`.
class ChangeSortType : public Popup {
public:
    static constexpr int StorageOrder = 0;
    static constexpr int FewestErrorsFirst = 1;
    static constexpr int MostErrorsFirst = 2;
    /// The courses teach the commonest words first.
    static constexpr int EarlyLessonsFirst = 3;
    static constexpr int LateLessonsFirst = 4;

    static Ref<ChangeSortType> push();
    /// Runs on confirming, once the pop-up has closed.
    Ref<ChangeSortType> setBtnCallback(BtnCallbackInt action);
    void SetSortType(int sortType);
    void okClicked();

private:
    void Start() override;

    std::vector<Node> options = Node(this, "options").children();
    Button closeButton{this, "closeButton", &ChangeSortType::backClicked};
    Button okButton{this, "okButton", &ChangeSortType::okClicked};
    int currentSortType = StorageOrder;
    BtnCallbackInt btnDelegate;
};
