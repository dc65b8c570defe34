/*
 * Fills a chat bubble and leads it from language detection through translation to speech.
 * setMessage() hides both buttons and asks for the language; the reply brings up the translate
 * button, and a finished translation swaps that for the speak button. English is translated into
 * the learner's native language, anything else into English. A translation makes the bubble
 * taller, so the cell then has the chat lay out its bubbles again.
 */
#include "duels/chat/ChatMessageCell.h"

#include "duels/chat/Chat.h"
#include "platform/translation/CloudTranslator.h"
#include "server/game/ServerConnector.h"
#include "storage/DBBehaviour.h"
#include "ui/WinManager.h"
#include "ui/popups/TextPopUp.h"
#include "vocabulary/sound/TTSFasad.h"
#include "vocabulary/translator/WordsHighliter.h"

REGISTER_COMPONENT(ChatMessageCell);

namespace {

constexpr Color ownColor = Color::rgb(224, 237, 169);
constexpr Color disabledColor = Color::rgb(128, 128, 128);

} // namespace

// The division drops the remainder and one line is added, so 39 characters make one line and 40
// make two. A message of 100 characters has 3 lines, giving 180, or 360 with a translation. A
// single line gives 60, which is raised to 80.
double bubbleHeight(qsizetype messageLength, bool translated)
{
    constexpr int charactersInLine = 40;
    const qsizetype lines = messageLength / charactersInLine + 1;
    return translated ? std::clamp(double(lines) * 120, 110.0, 500.0) : std::clamp(double(lines) * 60, 80.0, 300.0);
}

void ChatMessageCell::setMessage(const QString& message, DateTime time, int senderId, bool seen, Ref<Chat> owner)
{
    chatWin = std::move(owner);
    isMineMsg = senderId == sw().getServerId();
    itemPanel.set("onLeft", isMineMsg);
    // Only the learner's own messages carry the mark; for the partner's the seen flag changes
    // nothing here.
    seenIcon.setActive(isMineMsg && !seen);
    back.setColor(isMineMsg ? ownColor : Color::white());
    timeLabel.setText(time.toString("d.M HH:mm"));
    messageLabel.setText(message);
    speakButton->setClickEvent(guard(&ChatMessageCell::sentenseSoundBtn));
    translateButton.setActive(false);
    speakButton->node().setActive(false);
    enableTranslation(false);
    translatedHolder.setActive(false);
    // Comes last, since its reply shows and enables the translate button that the lines above hide
    // and disable.
    detectLanguage();
}

double ChatMessageCell::getHeight() const
{
    // A text in translatedLabel is what marks the bubble as translated, so it must be set before
    // the height is asked for.
    const double byLength = bubbleHeight(messageLabel.text().size(), !translatedLabel.text().isEmpty());
    // Wide letters and very long messages need more than their length suggests.
    return std::max(byLength, node().get("neededHeight").toDouble());
}

void ChatMessageCell::enableTranslation(bool enabled)
{
    translateButton.setColor(enabled ? WinManager::darkBlueColor : disabledColor);
    translateButton.setInteractable(enabled);
}

void ChatMessageCell::detectLanguage()
{
    // Offline the translate button stays hidden, and detection is not tried again until
    // setMessage() is called.
    if (!ServerConnector::isInternetAvailable())
        return;
    // Without a language the bubble cannot be translated, and stays as it is.
    CloudTranslator::DetectLanguage({messageLabel.text()}, guard([this](const DetectReply& reply) {
                                        langFrom = reply.language;
                                        if (langFrom == "en") {
                                            langTo = sw().getNativeLanguage();
                                            highliter->updateHighlite("en", messageLabel, messageHighlights);
                                        } else {
                                            langTo = "en";
                                        }
                                        translateButton.setActive(true);
                                        enableTranslation(true);
                                    }));
}

void ChatMessageCell::translateClicked()
{
    // Blocks a second request while this one runs. Only a failure enables the button again; after
    // a success it is hidden.
    enableTranslation(false);
    const auto translated = [this](const TranslateReply& reply) {
        translatedLabel.setText(reply.joinedLowerCase());
        translatedHolder.setActive(true);
        if (langTo == "en")
            highliter->updateHighlite("en", translatedLabel, translationHighlights);
        // Has to follow the new text and the shown holder, because the chat measures each bubble
        // again here. The chat may be gone by now.
        if (chatWin)
            chatWin->mesagesReposition();
        translateButton.setActive(false);
        speakButton->node().setActive(true);
    };
    // Whatever the reason, the learner is told that the connection is missing, and can then try
    // again with the same button.
    const auto failed = [this](const QString&) {
        enableTranslation(true);
        TextPopUp::ShowServerProblemWin(WWWError::InternetUnavailable);
    };
    CloudTranslator::Translate({messageLabel.text(), langFrom, langTo}, guard(translated), guard(failed));
}

void ChatMessageCell::sentenseSoundBtn()
{
    // The button appears only after a translation has arrived, so there is a text to speak.
    TTSFasad::instance().Speak(translatedLabel.text(), speakButton->completion());
}
