/*
 * Runs the translator window: typed, pasted or dictated text ends in editComplited, which
 * translates it, chooses between field and label, and plates the words of the learned language.
 * translate() cuts the input to its first word, looks it up among the course words and falls back
 * on the cloud. Answers may come late, so requests share _translationNumber: cancelTranslation
 * raises it without stopping the request, and an answer to an older number is dropped.
 */
#include "vocabulary/translator/TranslatorWin.h"

#include "engine/core/Log.h"
#include "engine/ui/Screen.h"
#include "learning/tutorial/TutorialController.h"
#include "platform/translation/CloudTranslator.h"
#include "server/game/ServerConnector.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "storage/content/Localization.h"
#include "ui/Localize.h"
#include "ui/popups/TextPopUp.h"
#include "ui/widgets/BtnClickLoader.h"
#include "vocabulary/search/SearchWordsController.h"
#include "vocabulary/sound/TTSFasad.h"
#include "vocabulary/translator/TranslationFailure.h"
#include "vocabulary/translator/WordPieces.h"
#include "vocabulary/translator/WordsHighliter.h"

REGISTER_COMPONENT(TranslatorWin);

namespace {

constexpr int shortestInput = 2;

// Tells a single word from text like "rock,roll", which skips the course words and goes to the
// cloud.
bool isOnePiece(const QString& text)
{
    return std::ranges::none_of(text, [](QChar c) { return QStringView(u" ,.\n()").contains(c); });
}

} // namespace

TranslatorWin::TranslatorWin()
    : soundSynesFromLoader(this, "soundSynesFromBtn"),
      soundSynesToLoader(this, "soundSynesToBtn"),
      wordsHigliter(this, "wordsHigliter"),
      dirFromLang(Localization::getDirLearningTo()),
      dirToLang(sw().getNativeLanguage())
{
}

void TranslatorWin::Start()
{
    Window::Start();
    CloudTranslator::Init();
    inputField.onChanged(this, [this] { onInputFieldChanged(); });
    inputField.onSubmit(this, [this] { editComplited(); });
    inputField.onFocusChanged(this, [this] {
        if (inputField.isFocused())
            Log::info("onInputFieldClick");
    });
    soundSynesFromLoader->setClickEvent(guard(&TranslatorWin::synthesizFromBtnClicked));
    soundSynesToLoader->setClickEvent(guard(&TranslatorWin::synthesizToBtnClicked));
    setMode(Mode::Edit);
    prepareDictation();
}

// Overwrites whichever side does not hold the learned language, so it works in both directions.
// Only the learned side offers a speech button.
void TranslatorWin::setLocal()
{
    // The learner's language may change, by choice or with a received save, while the window stays open.
    (isFromEnglish() ? dirToLang : dirFromLang) = sw().getNativeLanguage();
    fromLang.setText(localize("str_Language_" + dirFromLang));
    toLang.setText(localize("str_Language_" + dirToLang));
    soundSynesFromLoader->node().setActive(isFromEnglish());
    soundSynesToLoader->node().setActive(dirToLang == Localization::getDirLearningTo());
}

void TranslatorWin::active()
{
    Window::active();
    pasteBtn.setInteractable(!Screen::clipboardText().isEmpty());
    showTutorial();
}

// Clipboard and microphone permission may have changed while another application was in front. A
// tap that had to ask for the permission also goes on from here.
void TranslatorWin::OnApplicationFocus(bool focused)
{
    if (!focused)
        return;
    pasteBtn.setInteractable(!Screen::clipboardText().isEmpty());
    prepareDictation();
}

Vec2 TranslatorWin::getWordHighliteSize() const
{
    return wordsHigliter->getHighliteSize(0);
}

Vec2 TranslatorWin::getWordHighlitePos() const
{
    return wordsHigliter->getHighlitePos(0);
}

void TranslatorWin::translateBtnClicked()
{
    editComplited();
}

void TranslatorWin::clearBtnClicked()
{
    inputField.setText({});
    cancelTranslation();
    resultLabel.setText({});
    wordsHigliter->clearHighlite();
    // The field must be active again before it takes the focus.
    setMode(Mode::Edit);
    inputField.focus();
}

void TranslatorWin::pasteBtnClicked()
{
    inputField.setText(Screen::clipboardText());
    editComplited();
}

void TranslatorWin::editBtnClicked()
{
    setMode(Mode::Edit);
    // The first tap explains edit mode; the stored flag makes later ones focus the field.
    if (sw().isTranslateEditTapped()) {
        inputField.focus();
        return;
    }
    tryStoring([] { sw().setTranslateEditTapped(true); });
    TextPopUp::push(localize("str_translate_edit_mode_info"), localize("str_translator"));
}

void TranslatorWin::changeDirectionBtnClicked()
{
    const QString shown = inputField.text();
    const bool showsSample = _showsSample;
    inputField.setText(resultLabel.plainText());
    std::swap(dirFromLang, dirToLang);
    setLocal();
    if (!showsSample) {
        // A cloud result such as "Haus " comes in with its trailing blank, which firstWord cuts
        // off before the way back is translated.
        editComplited();
        return;
    }
    // The sample is a pair of texts already: turned round it needs no translation, and a request for its first word
    // would only fail or mislead.
    resultLabel.setText(shown);
    _showsSample = true;
    setMode(isFromEnglish() ? Mode::Read : Mode::Edit);
    plateEnglishSide();
}

void TranslatorWin::recognizePictureBtnClicked()
{
    TextPopUp::push(localize("str_picture_recognize_not_ready"), localize("str_translator"));
}

void TranslatorWin::synthesizFromBtnClicked()
{
    // Speak is given no language; setLocal shows this button only while the input is in the
    // learned language.
    TTSFasad::instance().Speak(inputField.text(), soundSynesFromLoader->completion());
}

void TranslatorWin::synthesizToBtnClicked()
{
    TTSFasad::instance().Speak(resultLabel.plainText(), soundSynesToLoader->completion());
}

bool TranslatorWin::isFromEnglish() const
{
    return dirFromLang == Localization::getDirLearningTo();
}

// Read mode shows a copy of the field's text taken now, so the text must be final before the call.
void TranslatorWin::setMode(Mode mode)
{
    const bool reads = mode == Mode::Read;
    if (reads)
        inputField.unfocus();
    inputField.setActive(!reads);
    readView.setActive(reads);
    inputLabel.setText(reads ? inputField.text() : QString());
    editBtn.setInteractable(reads);
}

// Step 0 or below places the sample and opens step 1. Step 1, once no tutorial is open, leads to
// step 2, which gets this window as its target. Later steps do nothing here.
void TranslatorWin::showTutorial()
{
    const int step = tw().getStep(TutorialSiries::Translator);
    if (step <= 0) {
        placeTutorialSample();
        TutorialController::ShowTutorialState(TutorialSiries::Translator, 1);
    } else if (step == 1 && !TutorialController::isActiveTutorial()) {
        // Someone who left after the first step needs a word to be pointed at again.
        if (inputField.text().isEmpty())
            placeTutorialSample();
        TutorialController::ShowTutorialState(TutorialSiries::Translator, 2, this);
    }
}

void TranslatorWin::placeTutorialSample()
{
    constexpr auto sample = "str_placeholder_for_transator";
    inputField.setText(Localization::Localize(sample, Localization::getDirLearningTo()));
    resultLabel.setText(localize(sample));
    // Set after the field's text, because onInputFieldChanged clears it.
    _showsSample = true;
    setMode(Mode::Read);
    plateEnglishSide();
}

void TranslatorWin::onInputFieldChanged()
{
    _showsSample = false;
    cancelTranslation();
    wordsHigliter->clearHighlite();
}

// The order matters: translate() may shorten the field, setMode copies it into inputLabel, and the
// plates are laid from that label. Learned-language input of two characters, such as "go",
// switches to reading, while a single letter stays editable.
void TranslatorWin::editComplited()
{
    translate();
    setMode(isFromEnglish() && inputField.text().size() >= shortestInput ? Mode::Read : Mode::Edit);
    plateEnglishSide();
}

// Replaces the plates instead of adding to them, so it can run again when a late translation fills
// resultLabel.
void TranslatorWin::plateEnglishSide()
{
    const QString english = Localization::getDirLearningTo();
    wordsHigliter->clearHighlite();
    if (isFromEnglish())
        wordsHigliter->updateHighlite(english, inputLabel, wordsHigliterHolderTop);
    else
        wordsHigliter->updateHighlite(english, resultLabel, wordsHigliterHolderBottom);
}

void TranslatorWin::translate()
{
    cancelTranslation();
    resultLabel.setText({});
    if (inputField.text().size() < shortestInput)
        return;
    const QString text = firstWord(inputField.text());
    // Written before _translationNumber is read below: if this runs onInputFieldChanged, the
    // number goes up, and a request numbered earlier would count as stale.
    inputField.setText(text);
    if (text.trimmed().isEmpty())
        return;
    SearchWordsController& words = SearchWordsController::instance();
    words.createIndex();
    if (words.isCreating()) {
        // The course words of the learner's language are still being indexed: they are looked in once they are.
        loader.setActive(true);
        // Passed as parameters, not captured: a coroutine keeps its parameters in its own frame,
        // whereas captures die with this temporary lambda.
        startRoutine([](TranslatorWin* self, QString text, int number) -> Routine {
            co_await until([] { return !SearchWordsController::instance().isCreating(); });
            if (number != self->_translationNumber)
                co_return;
            self->loader.setActive(false);
            self->translateFoundOrInCloud(text);
            // editComplited laid its plates before this result was there, so they are laid again.
            self->plateEnglishSide();
        }(this, text, _translationNumber));
        return;
    }
    translateFoundOrInCloud(text);
}

void TranslatorWin::translateFoundOrInCloud(const QString& text)
{
    if (!translateLocally(text))
        translateInCloud(text);
}

bool TranslatorWin::translateLocally(const QString& text)
{
    if (!isOnePiece(text))
        return false;
    const std::vector<Question> hits = SearchWordsController::instance().SearchExact(text.trimmed(), dirFromLang);
    if (!hits.empty())
        resultLabel.setText(hits.front().questionLangWhisoutPrefix(dirToLang));
    return !hits.empty();
}

void TranslatorWin::translateInCloud(const QString& text)
{
    // Lets a handler run only for the latest request and while the window is not pulled. If
    // request 4 is under way and an edit raises the number to 5, the answer to 4 returns early and
    // leaves the loader alone, which may be showing for a newer request.
    const auto ifStillWanted = [this](auto handler) {
        return guard([this, handler, number = _translationNumber](const auto& answer) {
            if (number != _translationNumber || isPulled())
                return;
            loader.setActive(false);
            (this->*handler)(answer);
        });
    };
    loader.setActive(true);
    CloudTranslator::Translate({text, dirFromLang, dirToLang},
                               ifStillWanted(&TranslatorWin::TranslateSuccessEventHandler),
                               ifStillWanted(&TranslatorWin::TranslateFailedEventHandler));
}

void TranslatorWin::cancelTranslation()
{
    ++_translationNumber;
    loader.setActive(false);
}

void TranslatorWin::TranslateSuccessEventHandler(const TranslateReply& reply)
{
    resultLabel.setText(reply.translations.join(u' ') + u' ');
    // In the other direction the plates lie under the input, and editComplited has already laid
    // them.
    if (!isFromEnglish())
        plateEnglishSide();
}

void TranslatorWin::TranslateFailedEventHandler(const QString& value)
{
    ServerConnector::sendEventToOurServer("TranslateFailedEventHandler value = " + value);
    showTranslationFailure();
}
