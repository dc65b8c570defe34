#pragma once

#include "ui/Window.h"

class BtnClickLoader;
class TopInfoPopup;
class WordsHighliter;
enum class AuthorizationStatus;
struct TranslateReply;

/// Translates what the learner types, pastes or dictates: a course word from the content, anything else through the
/// cloud. The words of the English side can be tapped to add them to the personal lists.
class TranslatorWin : public Window {
public:
    TranslatorWin();
    void active() override;

    void translateBtnClicked();
    void clearBtnClicked();
    void pasteBtnClicked();
    void editBtnClicked();
    void changeDirectionBtnClicked();
    void recognizeVoiceBtnClicked();
    void recognizePictureBtnClicked();
    void synthesizFromBtnClicked();
    void synthesizToBtnClicked();

    /// Of the first plate, at which the tutorial points; zero when there is none.
    Vec2 getWordHighliteSize() const;
    Vec2 getWordHighlitePos() const;

private:
    /// While reading, a label with plates stands in for the field.
    enum class Mode { Edit, Read };

    void Start() override;
    void setLocal() override;
    void OnApplicationFocus(bool focused) override;

    bool isFromEnglish() const;
    void setMode(Mode mode);
    void showTutorial();
    void placeTutorialSample();
    void onInputFieldChanged();
    void editComplited();
    void plateEnglishSide();
    void translate();
    void translateFoundOrInCloud(const QString& text);
    bool translateLocally(const QString& text);
    void translateInCloud(const QString& text);
    void cancelTranslation();
    void TranslateSuccessEventHandler(const TranslateReply& reply);
    void TranslateFailedEventHandler(const QString& value);

    // TranslatorDictation.cpp
    void OnEnable() override;
    void OnDisable() override;
    void prepareDictation();
    void OnAuthorizationStatusFetched(AuthorizationStatus status);
    void OnFinalResult(const QString& result);
    void OnError(const QString& error);
    void closeDictationToast();

    Label fromLang{this, "fromLang"};
    Label toLang{this, "toLang"};
    InputField inputField{this, "inputField"};
    Node readView{this, "readView"};
    Label inputLabel{this, "inputLabel"};
    Label resultLabel{this, "resultLabel"};
    Node wordsHigliterHolderTop{this, "wordsHigliterHolderTop"};
    Node wordsHigliterHolderBottom{this, "wordsHigliterHolderBottom"};
    Node loader{this, "loader"};
    Button backButton{this, "backButton", &TranslatorWin::backClicked};
    Button translateBtn{this, "translateBtn", &TranslatorWin::translateBtnClicked};
    Button clearBtn{this, "clearBtn", &TranslatorWin::clearBtnClicked};
    Button pasteBtn{this, "pasteBtn", &TranslatorWin::pasteBtnClicked};
    Button editBtn{this, "editBtn", &TranslatorWin::editBtnClicked};
    Button changeDirectionBtn{this, "changeDirectionBtn", &TranslatorWin::changeDirectionBtnClicked};
    Button voiceRecognitionBtn{this, "voiceRecognitionBtn", &TranslatorWin::recognizeVoiceBtnClicked};
    Button pictureRecognizeBtn{this, "pictureRecognizeBtn", &TranslatorWin::recognizePictureBtnClicked};
    Child<BtnClickLoader> soundSynesFromLoader;
    Child<BtnClickLoader> soundSynesToLoader;
    Child<WordsHighliter> wordsHigliter;
    Ref<TopInfoPopup> topPopup;
    QString dirFromLang;
    QString dirToLang;
    /// Counts the translations; a reply counts only while it is to the latest.
    int _translationNumber = 0;
    /// The input and the result hold the tutorial's sample, which was never asked for.
    bool _showsSample = false;
    bool autoTapRecognizeAfterActive = false;
};
