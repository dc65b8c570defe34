#pragma once

#include "engine/ui/Controls.h"
#include "home/map/IChapterOverlayElem.h"

class SearchWordElem;

/// The map's search box. It lists the course words that fit the typed text and, unless one of them is that very
/// text, a translation from the cloud.
class WordSearch : public IChapterOverlayElem {
public:
    void setChapter(int /*chapterNumber*/) override {}
    void inputChanged();
    void clsBtnClicked();

private:
    void Start() override;
    void setOpen(bool open);
    void showResults(bool mayWait);
    /// Whether the search must wait for the index, which then repeats it.
    bool waitForIndex();
    /// Answers whether one of the words is the text itself.
    bool listCourseWords(const QString& text);
    void askCloud(const QString& text);
    SearchWordElem& appendRow();

    InputField inputField{this, "inputField"};
    Node resultHolder{this, "resultHolder"};
    Node nothingFound{this, "nothingFound"};
    Node plsImg{this, "plsImg"};
    Button clsBtn{this, "clsBtn", &WordSearch::clsBtnClicked};
    Button touchCatcher{this, "touchCatcher", &WordSearch::clsBtnClicked};
    std::vector<Ref<SearchWordElem>> searchElements;
    std::vector<Ref<SearchWordElem>> unusedSearchElements;
    /// Counts the changes of the text; only a request sent for the latest may add its row.
    int lastRequest = 0;
    RoutineHandle _waitsForIndex;
};
