#pragma once

#include "engine/ui/Controls.h"
#include "storage/records/Question.h"

struct QuestionHistory;

/// One word of a category. A tap adds it to the personal lists.
class WordCatListElem : public Component {
public:
    void setQuestion(int index, const Question& word, const QuestionHistory& qh);
    void setIcon();
    void clicked();

    /// The word's place in the list.
    int id = 0;

private:
    Button body{this, "body", &WordCatListElem::clicked};
    Label wordEn{this, "wordEn"};
    Label wordNative{this, "wordNative"};
    Image icon{this, "icon"};
    Image progressFiller{this, "progressFiller"};
    Question q;
};
