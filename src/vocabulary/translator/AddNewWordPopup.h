#pragma once

#include "storage/records/Question.h"
#include "ui/Popup.h"
#include "ui/widgets/BtnClickLoader.h"

struct TranslateReply;

/// The card of a tapped word, from which it can join the personal lists.
class AddNewWordPopup : public Popup {
public:
    /// Fill it with one of the next two.
    static Ref<AddNewWordPopup> push();
    /// A course word.
    void setQuestion(const Question& word);
    /// Any other word, which the cloud translates.
    void setWord(const QString& word, const QString& language);

    void active() override;
    void addToSpecLessonClicked();
    void soundBtn();
    void soundBtnSentence();

private:
    void Start() override;
    void showSentences(const QString& english, const QString& native);
    void TranslateSuccessEventHandler(const TranslateReply& reply);
    void TranslateFailedEventHandler(const QString& error);
    Routine animateWord(double length);

    Label fromLabel{this, "fromLabel"};
    Label transcriptionLabel{this, "transcriptionLabel"};
    Label toLabel{this, "toLabel"};
    Label sentenceFromLabel{this, "sentenceFromLabel"};
    Label sentenceToLabel{this, "sentenceToLabel"};
    Node santensPlaseholderLabel{this, "santensPlaseholderLabel"};
    Node loader{this, "loader"};
    Button closeButton{this, "closeButton", &AddNewWordPopup::backClicked};
    Button addToSpecLesson{this, "addToSpecLesson", &AddNewWordPopup::addToSpecLessonClicked};
    Button soundBtnImg{this, "soundBtn", &AddNewWordPopup::soundBtn};
    Child<BtnClickLoader> sentensBtnLoader{this, "sentenceBtn"};
    Question q;
    QString langfrom;
    QString langto;
    bool isWordAnimation = false;
};
