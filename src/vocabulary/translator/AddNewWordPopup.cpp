/*
 * Shows one word with its translation, sentences and sound, and hands it on to the personal lists.
 * After `push`, `setQuestion` copies a course word into `q`, while `setWord` starts `q` from the
 * text alone and a successful translation adds the other language. The buttons all work on `q`, so
 * it has to be filled before they are of use. A failed translation ends in a message that closes
 * the popup with it.
 */
#include "vocabulary/translator/AddNewWordPopup.h"

#include "app/base/Analytics.h"
#include "engine/core/Log.h"
#include "platform/translation/CloudTranslator.h"
#include "storage/DBBehaviour.h"
#include "storage/content/Localization.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "ui/popups/TextPopUp.h"
#include "vocabulary/lists/SpecLessonsCtrl.h"
#include "vocabulary/sound/SoundManager.h"
#include "vocabulary/sound/TTSFasad.h"
#include "vocabulary/translator/TranslationFailure.h"

REGISTER_COMPONENT(AddNewWordPopup);

Ref<AddNewWordPopup> AddNewWordPopup::push()
{
    return WinManager::pushPopup<AddNewWordPopup>("Prefabs/Popups/AddNewWordPopup");
}

void AddNewWordPopup::Start()
{
    Popup::Start();
    CloudTranslator::Init();
    sentensBtnLoader->setClickEvent(guard(&AddNewWordPopup::soundBtnSentence));
}

void AddNewWordPopup::active()
{
    Popup::active();
    Log::info("AddNewWordPopup active");
}

void AddNewWordPopup::setQuestion(const Question& word)
{
    q = word;
    const QString english = Localization::getDirLearningTo();
    fromLabel.setText(q.questionLang(english));
    toLabel.setText(q.questionNativ());
    // Without a transcription the label is left alone, so no empty brackets appear.
    if (!q.transcription.isEmpty())
        transcriptionLabel.setText("[" + q.transcription + "]");
    showSentences(q.sentenceLang(english, false, true), q.sentenceLang(sw().getNativeLanguage(), false, true));
    // Drops the recordings loaded before. A single word is read at once, so `soundBtn` can play it
    // right away.
    SoundManager::instanse().LoadSounds({q});
}

void AddNewWordPopup::setWord(const QString& word, const QString& language)
{
    const QString english = Localization::getDirLearningTo();
    langfrom = language;
    // A word in `english` goes into the native language, a word in any other language into
    // `english`.
    langto = langfrom == english ? sw().getNativeLanguage() : english;
    // The id comes from the text itself, so the same word gets the same id each time.
    q.questionId = word + DBSpecLessonWorker::SpecWordPostFixOut;
    q.setText(langfrom, word);

    fromLabel.setText(word);
    showSentences({}, {});
    // Stays on until one of the two handlers turns it off.
    loader.setActive(true);
    CloudTranslator::Translate({word, langfrom, langto}, guard(&AddNewWordPopup::TranslateSuccessEventHandler),
                               guard(&AddNewWordPopup::TranslateFailedEventHandler));
}

void AddNewWordPopup::showSentences(const QString& english, const QString& native)
{
    sentenceFromLabel.setText(rich(english));
    sentenceToLabel.setText(rich(native));
    santensPlaseholderLabel.setActive(english.isEmpty() && native.isEmpty());
    // Only the English sentence is spoken, so the button depends on it alone, while the
    // placeholder needs both to be empty.
    sentensBtnLoader->node().setActive(!english.isEmpty());
}

void AddNewWordPopup::TranslateSuccessEventHandler(const TranslateReply& reply)
{
    // The answer may come after the popup has been pulled; labels and `q` are then left as they
    // are.
    if (isPulled())
        return;
    const QString translation = reply.joinedLowerCase();
    loader.setActive(false);
    toLabel.setText(translation);
    Analytics::sendEvent("translate_word_translated", {{"word", q.questionLang(langfrom)}, {"reanslate", translation}});
    // Completes `q`, so that `addToSpecLessonClicked` passes on a word with both texts.
    q.setText(langto, translation);
}

void AddNewWordPopup::TranslateFailedEventHandler(const QString& error)
{
    if (isPulled())
        return;
    Log::info("AddNewWordPopup | {0}", error);
    loader.setActive(false);
    Analytics::sendEvent("translate_word_translated", {{"word", q.questionLang(langfrom)}, {"translate", "NON"}});
    // The popup stays behind the message and closes only when that is closed.
    showTranslationFailure()->setCloseCallback(guard([this] { close(); }));
}

void AddNewWordPopup::addToSpecLessonClicked()
{
    backClicked();
    // `q` is read after `backClicked`, so the object has to outlive that call.
    SpecLessonsCtrl::addQuestion(q, "translator", true);
}

void AddNewWordPopup::soundBtn()
{
    // A tap during the highlight neither repeats the sound nor starts a second animation on the
    // same label.
    if (isWordAnimation)
        return;
    if (const double length = SoundManager::instanse().playQuestion(q); length > 0)
        startRoutine(animateWord(length));
}

Routine AddNewWordPopup::animateWord(double length)
{
    isWordAnimation = true;
    // The plain text is taken, because the label's own text carries tags while a letter is
    // highlighted.
    co_await SoundManager::wordAnimation(fromLabel.plainText(), fromLabel, length);
    isWordAnimation = false;
}

void AddNewWordPopup::soundBtnSentence()
{
    // The loader's completion goes along as the speech callback, so it also runs when the sentence
    // is interrupted or cannot be spoken.
    TTSFasad::instance().Speak(q.sentenceLang(Localization::getDirLearningTo()), sentensBtnLoader->completion());
}
