#pragma once

#include "storage/records/QuestionFullInfo.h"
#include "ui/Window.h"

class OldLoader;
class WordCatListElem;

/// The words of one category, those still to learn first. Only the rows in view exist.
class WordsInCategoryWin : public Window {
public:
    static Ref<WordsInCategoryWin> open(const QString& category);
    Ref<WordsInCategoryWin> setCategoryId(const QString& category);

    void scrollScrolled();
    void addTop10Clicked();
    void fillAllLessonsClicked();

private:
    void Awake() override;
    Routine fetchWords();
    Routine firstFill();
    /// The first word in view, and the one after the last.
    std::pair<int, int> visibleRange() const;
    /// Does nothing for a word that has its row already.
    void showRow(int index);
    void addFirst(int count);

    Button backButton{this, "backButton", &WordsInCategoryWin::backClicked};
    Button addTop10{this, "addTop10", &WordsInCategoryWin::addTop10Clicked};
    Button fillAllLessons{this, "fillAllLessons", &WordsInCategoryWin::fillAllLessonsClicked};
    Label title{this, "title"};
    ScrollView scroll{this, "scroll"};
    Node emptyState{this, "emptyState"};
    Ref<OldLoader> _loader;
    QString catId;
    double cellHeight = 0;
    std::vector<QuestionFullInfo> words;
    std::vector<Ref<WordCatListElem>> activeCells;
    std::vector<Ref<WordCatListElem>> disactiveCells;
};
