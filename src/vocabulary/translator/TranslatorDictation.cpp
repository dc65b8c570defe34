/*
 * Turns speech into the window's input: partial results run into the input field, and the final
 * one goes through editComplited like typed text. OnEnable fills the shared recognizer's listener
 * and OnDisable empties it. The microphone permission comes first, then the recognizer's
 * authorization, and autoTapRecognizeAfterActive carries the learner's tap across both.
 */
#include "vocabulary/translator/TranslatorWin.h"

#include "app/base/Analytics.h"
#include "engine/core/Log.h"
#include "platform/audio/Microphone.h"
#include "platform/speech/SpeechRecognizer.h"
#include "ui/Localize.h"
#include "ui/popups/TopInfoPopup.h"
#include "vocabulary/translator/WordsHighliter.h"

void TranslatorWin::OnEnable()
{
    if (!SpeechRecognizer::instance().existsOnDevice())
        return;
    SpeechRecognizerListener& listener = SpeechRecognizer::instance().listener;
    listener.onAuthorizationStatusFetched = guard(&TranslatorWin::OnAuthorizationStatusFetched);
    listener.onAvailabilityChange = guard([this](bool available) { voiceRecognitionBtn.setInteractable(available); });
    listener.onPartialResult = guard([this](const QString& result) { inputField.setText(result); });
    listener.onFinalResult = guard(&TranslatorWin::OnFinalResult);
    listener.onError = guard(&TranslatorWin::OnError);
}

void TranslatorWin::OnDisable()
{
    SpeechRecognizer::instance().cancel();
    // The recognizer is shared, so handlers left in it could still write to the window while it is
    // disabled.
    SpeechRecognizer::instance().listener = {};
}

void TranslatorWin::prepareDictation()
{
    if (!SpeechRecognizer::instance().existsOnDevice()) {
        voiceRecognitionBtn.setInteractable(false);
    } else if (Microphone::instance().isPermitted()) {
        // Off until OnAuthorizationStatusFetched brings the answer.
        voiceRecognitionBtn.setInteractable(false);
        SpeechRecognizer::instance().requestAccess();
    } else {
        // A tap then asks for the permission.
        voiceRecognitionBtn.setInteractable(true);
        // A remembered tap is dropped, or a permission given much later would start a recording by
        // itself.
        autoTapRecognizeAfterActive = false;
    }
}

void TranslatorWin::recognizeVoiceBtnClicked()
{
    if (!Microphone::instance().isPermitted()) {
        // Once the application regains focus with the permission granted, prepareDictation
        // requests access and the tap is repeated.
        autoTapRecognizeAfterActive = true;
        Microphone::instance().requestPermission();
        return;
    }
    SpeechRecognizer& recognizer = SpeechRecognizer::instance();
    if (recognizer.isRecording()) {
        recognizer.stopIfRecording();
        return;
    }
    wordsHigliter->clearHighlite();
    // Partial results go to the field, which Read mode hides.
    setMode(Mode::Edit);
    if (!topPopup || topPopup->isPulled())
        topPopup = TopInfoPopup::push(localize("str_speek_on_language", localize("str_Language_" + dirFromLang)), 0);
    recognizer.startRecording(dirFromLang);
}

void TranslatorWin::OnAuthorizationStatusFetched(AuthorizationStatus status)
{
    const bool authorized = status == AuthorizationStatus::Authorized;
    voiceRecognitionBtn.setInteractable(authorized);
    // Reading the flag also clears it, so one remembered tap starts one recording.
    if (authorized && std::exchange(autoTapRecognizeAfterActive, false))
        recognizeVoiceBtnClicked();
}

void TranslatorWin::OnFinalResult(const QString& result)
{
    Log::info("OnFinalResult result = {0}", result);
    inputField.setText(result);
    closeDictationToast();
    editComplited();
    // Sends the whole utterance, though translate() may have cut the field to its first word.
    Analytics::sendEvent("voice_recognized", "text", result);
}

void TranslatorWin::OnError(const QString& error)
{
    Log::info("TranslatorWin | dictation failed: {0}", error);
    // Nobody is listening any more, so the learner must not go on being asked to speak.
    closeDictationToast();
}

void TranslatorWin::closeDictationToast()
{
    if (topPopup)
        topPopup->close();
}
