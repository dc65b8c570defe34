#include "duels/chat/ChatMessageCell.h"

#include "duels/chat/Chat.h"
#include "server/game/ServerConnector.h"
#include "storage/DBBehaviour.h"
#include "vocabulary/sound/TTSFasad.h"

REGISTER_COMPONENT(ChatMessageCell);

namespace {

constexpr Color ownColor = Color::rgb(224, 237, 169);

} // namespace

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
    seenIcon.setActive(isMineMsg && !seen);
    back.setColor(isMineMsg ? ownColor : Color::white());
    timeLabel.setText(time.toString("d.M HH:mm"));
    messageLabel.setText(message);
    speakButton->setClickEvent(guard(&ChatMessageCell::sentenseSoundBtn));
    detectLanguage();
}

double ChatMessageCell::getHeight() const
{
    const double byLength = bubbleHeight(messageLabel.text().size(), !translatedLabel.text().isEmpty());
    // Wide letters and very long messages need more than their length suggests.
    return std::max(byLength, node().get("neededHeight").toDouble());
}

void ChatMessageCell::detectLanguage()
{
    // TODO(social): detect
}

void ChatMessageCell::translateClicked()
{
    // TODO(social): translate
}

void ChatMessageCell::sentenseSoundBtn()
{
    TTSFasad::instance().Speak(translatedLabel.text(), speakButton->completion());
}
