#pragma once

#include "learning/exercises/parts/WordHighlight.h"
#include "storage/records/Question.h"
#include "ui/Popup.h"

class QuestionSireesManager;

/// Follows an answer: says how it went and shows the word with its example. Closing it brings the next question.
class AnswerResultPopup : public Popup {
public:
    static Ref<AnswerResultPopup> push();
    void setCurQuestion(const Question& question, std::shared_ptr<QuestionSireesManager> engine);

    // Without one of these, called before the pop-up starts, the answer was right.
    void setTimeIsUp() { _verdict = Verdict::TimeIsUp; }
    void setIsWrong() { _verdict = Verdict::Wrong; }
    void setIsFail() { _verdict = Verdict::Fail; }

    void backClicked() override;
    bool allowsServerMessage(ServMessType) const override { return false; }

private:
    enum class Verdict { Right, Wrong, Fail, TimeIsUp };

    void Start() override;
    void showVerdict(const QString& key, const QString& icon, Color color);
    bool playsWordUnasked() const;
    void soundBtn() { _highlight.play(currentQuestion); }
    void addToSpec();

    Label failLabel{this, "failLabel"};
    Image verdictIcon{this, "verdictIcon"};
    Label fromLabel{this, "fromLabel"};
    Label transcriptionLabel{this, "transcriptionLabel"};
    Label toLabel{this, "toLabel"};
    Node example{this, "example"};
    Label santensPlaseholderLabel{this, "sentencePlaceholder"};
    Button soundButton{this, "soundButton", &AnswerResultPopup::soundBtn};
    Button addToSpecBtn{this, "addToSpecButton", &AnswerResultPopup::addToSpec};
    Button okButton{this, "okButton", &AnswerResultPopup::backClicked};

    WordHighlight _highlight{fromLabel};
    Verdict _verdict = Verdict::Right;
    Question currentQuestion;
    std::shared_ptr<QuestionSireesManager> qsm;
};
