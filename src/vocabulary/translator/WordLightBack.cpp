/*
 * Opens the word card for a tapped plate, from the course question if there is one and otherwise
 * from the bare word and its language. Plates are reused, so drop() must run before new content is
 * set.
 */
#include "vocabulary/translator/WordLightBack.h"

#include "app/base/Analytics.h"
#include "learning/tutorial/TutorialController.h"
#include "storage/DBBehaviour.h"
#include "vocabulary/translator/AddNewWordPopup.h"

REGISTER_COMPONENT(WordLightBack);

void WordLightBack::Awake()
{
    image.onClick(this, [this] { clicked(); });
}

void WordLightBack::setWordStr(const QString& word, const QString& language)
{
    strWord = word;
    lang = language;
}

void WordLightBack::drop()
{
    // A question left here would win over the next plain word in clicked().
    q.reset();
    strWord.clear();
}

void WordLightBack::clicked()
{
    constexpr int tapAPlateStep = 2;
    if (tw().getStep(TutorialSiries::Translator) == tapAPlateStep)
        TutorialController::CloseActiveTutorial();

    if (q) {
        AddNewWordPopup::push()->setQuestion(*q);
    } else if (!strWord.isEmpty()) {
        Analytics::sendEvent("translate_word_request", {{"word", strWord}, {"language", lang}});
        AddNewWordPopup::push()->setWord(strWord, lang);
    }
}
