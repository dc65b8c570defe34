/*
 * Listens for the asked word through the shared SpeechRecognizer and turns what it reports into an
 * answer. OnEnable registers the handlers and OnDisable removes them. A tap passes through
 * microphone permission and recogniser access before startListening begins to record; a matching
 * partial result or the final one then leads to win or lose. isRecognize marks the listening from
 * startListening until endListening has seen the recorder stop, and the notice, the button and its
 * pulse follow it.
 */
#include "learning/exercises/GameTypeVoiceRecognizeWin.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "platform/audio/Microphone.h"
#include "platform/speech/SpeechRecognizer.h"
#include "storage/content/Localization.h"
#include "ui/Localize.h"
#include "ui/popups/TopInfoPopup.h"

REGISTER_COMPONENT(GameTypeVoiceRecognizeWin);

namespace {

constexpr double soundRetryDelay = 0.5;
constexpr int shownCharacters = 30;
constexpr int attempts = 4;
constexpr int framesToWaitForRecorder = 5;
constexpr double largestPulse = 1.2;
constexpr double pulseShrinkSpeed = 2;
constexpr double untilTappedAway = 0;

/// Recognisers write small numbers as digits.
QString numberFromNumericaltoEng(const QString& str)
{
    // "3" becomes "three". "0" and "11" fall outside the list and come back unchanged, as do "cat"
    // and "07", which differ from their number written out again.
    const QStringList names{"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
    const int number = str.toInt();
    return str == QString::number(number) ? names.value(number - 1, str) : str;
}

bool IsPermitted()
{
    return Microphone::instance().isPermitted();
}

} // namespace

void GameTypeVoiceRecognizeWin::SetQuestion(const Question& question)
{
    // Whatever is still on its way was said about the previous word.
    SpeechRecognizer::instance().cancel();
    _highlight.stop();
    wrongCount = 0;
    QuizWin::SetQuestion(question);
    // The base class has stopped all routines, perhaps an endListening halfway, so the listening
    // is ended again from here.
    enRecPopup();
    answerLabel.setText({});
    autoPlayWord();
}

void GameTypeVoiceRecognizeWin::soundBtn()
{
    if (!postponeSound(soundRetryDelay))
        _highlight.play(currentQuestion);
}

void GameTypeVoiceRecognizeWin::OnEnable()
{
    using Self = GameTypeVoiceRecognizeWin;
    SpeechRecognizer& recognizer = SpeechRecognizer::instance();
    if (!recognizer.existsOnDevice()) {
        setAvailable(false);
        return;
    }
    recognizer.listener = {
        .onAuthorizationStatusFetched = guard(&Self::OnAuthorizationStatusFetched),
        .onAvailabilityChange = guard(&Self::setAvailable),
        .onError = guard(&Self::OnError),
        .onPartialResult = guard(&Self::OnPartialResult),
        .onEndOfSpeech = guard(&Self::enRecPopup),
        .onFinalResult = guard(&Self::OnFinalResult),
    };
}

void GameTypeVoiceRecognizeWin::OnDisable()
{
    if (SpeechRecognizer* recognizer = SpeechRecognizer::existingInstance()) {
        recognizer->cancel();
        recognizer->listener = {};
    }
}

// Checks the permission again on each return to the app. With it, the button stays off until
// OnAuthorizationStatusFetched reports; without it, the button is enabled so that a tap can ask
// once more, and the waiting tap is dropped.
void GameTypeVoiceRecognizeWin::OnApplicationFocus(bool focused)
{
    if (!focused)
        return;
    if (IsPermitted()) {
        Log::info("The microphone permission is granted");
        voiceRecognitionBtn.setInteractable(false);
        SpeechRecognizer::instance().requestAccess();
    } else {
        Log::info("The microphone permission is not granted");
        setAvailable(true);
        autoTapRecognizeAfterActive = false;
    }
}

void GameTypeVoiceRecognizeWin::OnAuthorizationStatusFetched(AuthorizationStatus status)
{
    const bool authorized = status == AuthorizationStatus::Authorized;
    setAvailable(authorized);
    // One tap opens the microphone once, not on every return to the app.
    if (std::exchange(autoTapRecognizeAfterActive, false) && authorized)
        recognizeVoiceBtnClicked();
}

void GameTypeVoiceRecognizeWin::setAvailable(bool available)
{
    voiceRecognitionBtn.setInteractable(available);
    unavailableNote.setActive(!available);
}

// A first tap can take several rounds: it sets autoTapRecognizeAfterActive and asks for
// permission, the return to the app requests access, and an Authorized status calls this method
// again, which now starts listening.
void GameTypeVoiceRecognizeWin::recognizeVoiceBtnClicked()
{
    if (!isWorking())
        return;
    SpeechRecognizer& recognizer = SpeechRecognizer::instance();
    if (!IsPermitted()) {
        autoTapRecognizeAfterActive = true;
        Microphone::instance().requestPermission();
    } else if (recognizer.authorizationStatus() != AuthorizationStatus::Authorized) {
        autoTapRecognizeAfterActive = true;
        recognizer.requestAccess();
    } else if (recognizer.isRecording()) {
        recognizer.stopIfRecording();
    } else {
        startListening();
    }
}

void GameTypeVoiceRecognizeWin::startListening()
{
    isRecognize = true;
    SpeechRecognizer::instance().startRecording(Localization::getDirLearningTo(), {expectedWord()});
    voiceRecognitionBtn.setInteractable(false);
    showRecPopup();
}

void GameTypeVoiceRecognizeWin::showRecPopup()
{
    if (topPopup)
        return;
    topPopup = TopInfoPopup::push(localize("str_speek_on_language", localize("str_Language_en")), untilTappedAway);
    topPopup->setClosePopupDel(guard([this] {
        SpeechRecognizer::instance().stopIfRecording();
        enRecPopup();
    }));
}

void GameTypeVoiceRecognizeWin::enRecPopup()
{
    if (isRecognize)
        startRoutine(endListening());
}

// Waits up to five frames for the recorder to stop. If it is still running then, isRecognize stays
// set, so that a later enRecPopup can try again.
Routine GameTypeVoiceRecognizeWin::endListening()
{
    for (int waited = 0; SpeechRecognizer::instance().isRecording(); ++waited) {
        if (waited == framesToWaitForRecorder)
            co_return;
        co_await nextFrame();
    }
    // Cleared before the notice closes: an enRecPopup called from its closing callback then does
    // nothing.
    isRecognize = false;
    animToUp = false;
    voiceRecognitionBtn.setInteractable(true);
    if (const Ref<TopInfoPopup> notice = std::exchange(topPopup, nullptr))
        notice->close();
}

void GameTypeVoiceRecognizeWin::OnError(const QString& error)
{
    Log::info("Speech recognition failed: {0}", error);
    enRecPopup();
    if (isWorking())
        answerLabel.setText({});
}

void GameTypeVoiceRecognizeWin::OnPartialResult(const QString& result)
{
    // A partial result that does not match is no mistake, as the learner may still be speaking. A
    // match ends the question at once, and a final result that follows finds isWorking false.
    if (!isWorking() || !checkAnswer(result))
        return;
    SpeechRecognizer::instance().stopIfRecording();
    win();
}

void GameTypeVoiceRecognizeWin::OnFinalResult(const QString& result)
{
    if (!isWorking())
        return;
    if (checkAnswer(result))
        win();
    else
        lose();
}

QString GameTypeVoiceRecognizeWin::expectedWord() const
{
    return currentQuestion.questionLangWhisoutPrefix(Localization::getDirLearningTo());
}

bool GameTypeVoiceRecognizeWin::checkAnswer(const QString& inputText)
{
    const QString heard = numberFromNumericaltoEng(inputText);
    // Only the display is cut to 30 characters; the comparison takes the whole text and ignores
    // case.
    answerLabel.setText(heard.left(shownCharacters));
    return heard.toLower() == expectedWord().toLower();
}

void GameTypeVoiceRecognizeWin::win()
{
    finishQuestion(true, 0);
    enRecPopup();
}

void GameTypeVoiceRecognizeWin::lose()
{
    enRecPopup();
    // Misses one to three leave the question open for another try; the fourth ends it.
    if (++wrongCount >= attempts)
        finishQuestion(false, 0);
    else
        TopInfoPopup::push(localize("str_not_accurate_pronunciation"), untilTappedAway);
}

void GameTypeVoiceRecognizeWin::Update()
{
    QuizWin::Update();
    // The second condition lets the button shrink back to its normal size after the listening has
    // ended.
    if (isRecognize || animT > 1)
        pulseButton();
}

void GameTypeVoiceRecognizeWin::pulseButton()
{
    // Grows by 1 a second, so from 1 to 1.2 in about 0.2 s, and shrinks twice as fast. Reaching 1
    // turns the direction up again for the next pulse.
    if (animToUp) {
        animT += Clock::deltaTime();
        animToUp = animT <= largestPulse;
    } else {
        animT = std::max(animT - pulseShrinkSpeed * Clock::deltaTime(), 1.0);
        animToUp = animT <= 1;
    }
    voiceRecognitionBtn.setScale(animT);
}
