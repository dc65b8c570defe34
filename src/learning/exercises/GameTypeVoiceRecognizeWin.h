#pragma once

#include "learning/exercises/QuizWin.h"
#include "learning/exercises/parts/WordHighlight.h"

class TopInfoPopup;
enum class AuthorizationStatus;

/// The exercise in which the learner says the English word into the microphone.
class GameTypeVoiceRecognizeWin : public QuizWin {
public:
    void SetQuestion(const Question& question) override;
    bool allowsServerMessage(ServMessType) const override { return true; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void Update() override;
    void soundBtn() override;
    QString titleKey() const override { return "str_say_the_word"; }

    void recognizeVoiceBtnClicked();
    void startListening();
    void showRecPopup();
    void enRecPopup();
    Routine endListening();
    void setAvailable(bool available);
    void pulseButton();

    void OnAuthorizationStatusFetched(AuthorizationStatus status);
    void OnError(const QString& error);
    void OnPartialResult(const QString& result);
    void OnFinalResult(const QString& result);

    QString expectedWord() const;
    /// Shows what was heard, and answers whether it is the word.
    bool checkAnswer(const QString& inputText);
    void win();
    void lose();

    Label answerLabel{this, "answerLabel"};
    Node unavailableNote{this, "unavailableNote"};
    Button voiceRecognitionBtn{this, "speakButton", &GameTypeVoiceRecognizeWin::recognizeVoiceBtnClicked};

    WordHighlight _highlight{questionText};
    /// The notice shown while listening.
    Ref<TopInfoPopup> topPopup;
    /// The learner has asked to speak, and is waiting for access to the microphone.
    bool autoTapRecognizeAfterActive = false;
    bool isRecognize = false;
    int wrongCount = 0;
    bool animToUp = true;
    /// The scale of the speak button.
    double animT = 1;
};
