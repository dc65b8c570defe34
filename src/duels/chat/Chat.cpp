/*
 * Runs the conversation window, from the first page of history to live messages and the learner's
 * own. setEnemy() has to come before Start(), which asks for the history of enemyId. Live messages
 * that arrive before the history wait in _early, and showHistory() merges them. Bubbles are
 * stacked downwards, and the content height of the list doubles as the top of the next bubble. An
 * own message appears at once and is taken back if sending fails.
 */
#include "duels/chat/Chat.h"

#include "app/base/Analytics.h"
#include "duels/chat/ChatMessageCell.h"
#include "duels/favorites/ChatPartners.h"
#include "duels/socket/SoketController.h"
#include "engine/core/Clock.h"
#include "engine/ui/Templates.h"
#include "server/game/ServerConnector.h"
#include "storage/DBBehaviour.h"
#include "ui/UIManager.h"
#include "ui/popups/BehindLoader.h"
#include "ui/popups/TextPopUp.h"

REGISTER_COMPONENT(Chat);

namespace {

constexpr auto chatMessagePref = "Prefabs/Dialogs/ChatMessage";
constexpr double bubbleGap = 10;
// Shares of the list's width.
constexpr double bubbleWidth = 0.8;
constexpr double bubbleShift = 0.05;

} // namespace

Ref<Chat> Chat::open(int enemyId, const QString& enemyName, int battleId)
{
    const auto chat = UIManager::Show<Chat>(WindowType::WindowTypeChat);
    chat->setEnemy(enemyId, enemyName, battleId);
    return chat;
}

void Chat::setEnemy(int id, const QString& enemyName, int duelId)
{
    title.setText(enemyName);
    enemyId = id;
    battleId = duelId;
}

void Chat::Start()
{
    Window::Start();
    // Leaves a gap above the first bubble, since addMessageToWin() places it at the current
    // content height.
    scroll.setContentHeight(bubbleGap);
    messageInput.onSubmit(this, [this] { sendClicked(); });
    ServerConnector::getChatMessage(
        enemyId, 0, behindLoader(guard([this](const std::vector<ChatMessageInfo>& page, WWWError error) {
            // Runs after an error too, because it also releases the live messages that were held
            // back. The empty state is then left out, as a failed request does not prove that
            // there are no messages.
            showHistory(page);
            emptyState.setActive(error == WWWError::None && cells.empty());
            messageInput.focus();
        })));
}

void Chat::active()
{
    Window::active();
    // The window listens only while it is active; disactive() takes the listener off again.
    SoketController::instance().addChatListner(this, guard(&Chat::messageRecived));
}

void Chat::disactive()
{
    Window::disactive();
    SoketController::instance().removeChatListner(this);
}

void Chat::showHistory(std::vector<ChatMessageInfo> page)
{
    // From here on messageRecived() adds bubbles directly and no longer fills _early.
    _historyShown = true;
    // The id settles the order of messages with the same timestamp.
    std::ranges::sort(page, {},
                      [](const ChatMessageInfo& message) { return std::pair(message.timestamp, message.id); });
    // Early messages go after the page unless it holds them already: a page with 5, 6, 7 and early
    // messages 7, 8 give 5, 6, 7, 8.
    for (const ChatMessageInfo& live : std::exchange(_early, {})) {
        if (std::ranges::count(page, live.id, &ChatMessageInfo::id) == 0)
            page.push_back(live);
    }
    // Only the partner's messages are reported as viewed. Those added from _early carry seen =
    // true, since messageRecived() dealt with them on arrival.
    std::vector<int> unread;
    for (const ChatMessageInfo& message : page) {
        addMessageToWin(message.text, Clock::toLocal(message.timestamp), message.sender_id, message.seen);
        if (!message.seen && message.sender_id == enemyId)
            unread.push_back(message.id);
    }
    if (!unread.empty())
        ServerConnector::setChatMessageViewed(unread);
}

void Chat::EndEdit(const QString& text)
{
    // First, since a failure may put the text back at once.
    messageInput.setText({});
    // A text of nothing but spaces clears the field and sends nothing. Other text goes out as
    // typed, with its outer spaces.
    if (!text.trimmed().isEmpty())
        sendMessage(text);
}

void Chat::sendMessage(const QString& text)
{
    Analytics::sendEvent("send_chat_message");
    addChatPartnerToFavorites(enemyId);
    const Ref<ChatMessageCell> cell = addMessageToWin(text, Clock::now(), sw().getServerId(), false);
    // The window may be gone when the reply comes, hence the test before takeBack(). The learner
    // hears of the problem in either case.
    ServerConnector::sendChatMessage(enemyId, text, battleId, [chat = Ref(this), cell, text](WWWError error) {
        if (error == WWWError::None)
            return;
        if (chat)
            chat->takeBack(cell, text);
        TextPopUp::ShowConnectionProblem(error);
    });
}

void Chat::takeBack(const Ref<ChatMessageCell>& cell, const QString& text)
{
    // The cell leaves the list before it is destroyed, so that repositioning does not touch it and
    // closes the gap it leaves.
    std::erase(cells, cell);
    cell->destroy();
    mesagesReposition();
    // The learner may be typing the next message already.
    const QString typedSince = messageInput.text();
    // The failed text goes first: "hello" taken back while "are you there" is being typed gives
    // "hello are you there".
    messageInput.setText(typedSince.isEmpty() ? text : text + ' ' + typedSince);
}

void Chat::messageRecived(const QString& message, DateTime localTime, int senderId, int id)
{
    if (senderId != enemyId)
        return;
    if (id > 0)
        ServerConnector::setChatMessageViewed({id});
    if (!_historyShown) {
        // Kept in UTC like the messages of the page, because showHistory() turns every timestamp
        // into local time.
        _early.push_back({id, senderId, sw().getServerId(), Clock::toUtc(localTime), true, message});
        return;
    }
    // Whoever answers has read what came before.
    for (const Ref<ChatMessageCell>& cell : cells)
        cell->markSeen();
    addMessageToWin(message, localTime, senderId, true);
}

Ref<ChatMessageCell> Chat::addMessageToWin(const QString& message, DateTime time, int senderId, bool seen)
{
    const auto cell = Templates::instantiate<ChatMessageCell>(chatMessagePref, scroll.content());
    cell->setMessage(message, time, senderId, seen, this);
    scroll.setContentHeight(place(*cell, scroll.contentHeight()));
    scroll.scrollToEnd();
    emptyState.setActive(false);
    return cells.emplace_back(cell);
}

void Chat::mesagesReposition()
{
    // Taken before the height changes, with one gap of tolerance: offset 300, list height 600 and
    // content 905 still count as the end, since 910 is not less than 905.
    const bool wasAtEnd = scroll.scrollOffset() + scroll.height() + bubbleGap >= scroll.contentHeight();
    double top = bubbleGap;
    for (const Ref<ChatMessageCell>& cell : cells)
        top = place(*cell, top);
    scroll.setContentHeight(top);
    // An older message that has just been translated stays in view.
    scroll.setScrollOffset(wasAtEnd ? top : scroll.scrollOffset());
}

double Chat::place(const ChatMessageCell& cell, double top) const
{
    // The width is set first because the height is measured for the present width. In a list 1000
    // wide the bubble gets 800 and a shift of 50, positive for own messages and negative for the
    // partner's. With top 10 and height 80 the next bubble starts at 100.
    const Node& bubble = cell.node();
    bubble.setWidth(bubbleWidth * scroll.width());
    bubble.setHeight(cell.getHeight());
    bubble.setAnchoredPosition({(cell.isMine() ? bubbleShift : -bubbleShift) * scroll.width(), -top});
    return top + bubble.height() + bubbleGap;
}
