#pragma once

#include "engine/ui/Controls.h"
#include "storage/records/Question.h"

/// One result of the search box. A tap adds its word to the personal lists.
class SearchWordElem : public Component {
public:
    /// A course word, with the typed text marked in it.
    void setQuestion(const Question& word, const QString& forLight);
    /// A text that the cloud has translated.
    void setWord(const QString& word, const QString& translate, const QString& langFrom, const QString& langTo);
    void clicked();

    /// Markup that shows `word` with the first occurrence of `forLight` in that colour.
    static QString lightText(const QString& word, const QString& forLight, const QString& color);

private:
    void Awake() override;
    QString marked(const QString& word) const;

    Label txtEn{this, "txtEn"};
    Label txtNative{this, "txtNative"};
    Image icon{this, "icon"};
    Question q;
    QString searchStr;
};
