/*
 * Fills two scrolling lists over several frames and slides between them. Start launches build,
 * which makes the chat rows, gives their messages time to arrive, makes the dialog rows and then
 * sorts and places both lists. While the window is active it also listens for new messages, and
 * disactive ends that. The chat rows' badges are fed both by that listener and by the senders the
 * server names once the rows exist.
 */
#include "vocabulary/dialogs/list/DialogsWin.h"

#include "app/base/Analytics.h"
#include "duels/bot/Bot.h"
#include "duels/socket/SoketController.h"
#include "engine/ui/Templates.h"
#include "server/game/ServerConnector.h"
#include "storage/DBBehaviour.h"
#include "storage/content/QuestionsConfig.h"
#include "ui/UiHooks.h"
#include "ui/popups/OldLoader.h"
#include "ui/tweens/Animations.h"
#include "vocabulary/dialogs/list/ChatDialogsItem.h"
#include "vocabulary/dialogs/list/DialogsItem.h"

REGISTER_COMPONENT(DialogsWin);

namespace {

constexpr double rowPitch = 108;
constexpr double topMargin = 10;
// Rows are placed at negative heights, so this lies above the list; a new row waits here until
// arrange places it.
constexpr Vec2 outOfSight{0, 200};
constexpr int rowsPerFrame = 4;
/// The chats are ordered by their latest messages, which are still on their way.
constexpr double waitForChats = 1;

template <class Row>
Ref<Row> addRow(const QString& path, const ScrollView& list, std::vector<Ref<IDialogsItem>>& rows)
{
    const auto row = Templates::instantiate<Row>(path, list.content());
    row->node().setAnchoredPosition(outOfSight);
    rows.emplace_back(row);
    return row;
}

void arrange(std::vector<Ref<IDialogsItem>>& rows, const ScrollView& list)
{
    // The negated ticks put the latest change first while the priority still ascends: changes at
    // 50, 90 and 50 with priorities 2, 7 and 1 come out as 90, then 50 with priority 1, then 50
    // with priority 2. Rows equal in both keep their order.
    std::ranges::stable_sort(
        rows, {}, [](const Ref<IDialogsItem>& row) { return std::pair(-row->lastChange.ticks(), row->sortPriority); });
    // Three rows go to -10, -118 and -226, and the content becomes 334 high, which is where a
    // fourth would begin.
    double y = topMargin;
    for (const Ref<IDialogsItem>& row : rows) {
        row->node().setAnchoredPosition({0, -y});
        y += rowPitch;
    }
    list.setContentHeight(y);
}

} // namespace

void DialogsWin::Start()
{
    Window::Start();
    startRoutine(build());
    Analytics::sendEvent("dialogs_opened");
}

void DialogsWin::active()
{
    Window::active();
    for (const Ref<IDialogsItem>& row : dialogItems)
        row->updateData();
    // While build is still running its rows stay out of sight, and build places them itself at the
    // end.
    if (alreadyFilled)
        sortAndPlace();
    askForUnread();
    SoketController::instance().addChatListner(
        this, [this](const QString&, DateTime, int senderId, int) { messageRecived(senderId); });
}

void DialogsWin::disactive()
{
    Window::disactive();
    SoketController::instance().removeChatListner(this);
}

Routine DialogsWin::build()
{
    const Ref<OldLoader> loader = OldLoader::showLoader();
    co_await buildChats();
    // Without chat rows there are no messages to wait for. A reply that comes after the pause
    // still updates its row, but the row moves only at the next sort.
    if (!chatItems.empty())
        co_await seconds(waitForChats);
    co_await buildDialogs();
    sortAndPlace();
    OldLoader::hide(loader);
    alreadyFilled = true;
}

Routine DialogsWin::buildChats()
{
    const std::vector<UserInfo> favorites = favoritesWorker().getFavorites();
    co_await nextFrame();
    for (const UserInfo& player : favorites) {
        if (Bot::isBot(player))
            continue;
        addRow<ChatDialogsItem>("Prefabs/Dialogs/ChatDialogsItem", scrollChats, chatItems)->setUserInfo(player);
        // Every fourth row ends the frame's work, so a long list is spread over many frames.
        // Skipped bots do not count, since the size is that of the rows made.
        if (chatItems.size() % rowsPerFrame == 0)
            co_await nextFrame();
    }
    // active asks for the number alone; this call comes when the rows exist and passes each sender
    // on to their badge.
    askForUnread(guard(&DialogsWin::messageRecived));
}

Routine DialogsWin::buildDialogs()
{
    const std::vector<DialogInfo> firstLines = QuestionsConfig::instance().getAllFirstStepDialogs();
    co_await nextFrame();
    for (const DialogInfo& line : firstLines) {
        addRow<DialogsItem>("Prefabs/Dialogs/DialogsItem", scrollDialogs, dialogItems)->setDialogInfo(line);
        if (dialogItems.size() % rowsPerFrame == 0)
            co_await nextFrame();
    }
    co_await nextFrame();
}

void DialogsWin::sortAndPlace()
{
    arrange(dialogItems, scrollDialogs);
    arrange(chatItems, scrollChats);
}

void DialogsWin::askForUnread(std::function<void(int)> onSender)
{
    ServerConnector::getDontReadedChatSenders(guard([this, onSender](const std::vector<int>& ids, WWWError error) {
        if (error != WWWError::None)
            return;
        tabs->SetBadge(int(TabType::Chats), int(ids.size()));
        if (onSender)
            std::ranges::for_each(ids, onSender);
    }));
}

void DialogsWin::messageRecived(int senderId)
{
    // buildChats puts nothing but ChatDialogsItem rows here, which is why the cast is used
    // unchecked. A sender without a row changes nothing.
    for (const Ref<IDialogsItem>& row : chatItems) {
        if (const auto chat = row.as<ChatDialogsItem>(); chat->userInfo.serverId == senderId)
            chat->showBadge();
    }
}

void DialogsWin::openTab(TabType tab)
{
    // The exchange stores the new tab and returns the old one, so a tap on the open tab ends here.
    if (std::exchange(currentSelection, tab) == tab)
        return;
    UiHooks::clickSound();
    tabs->SelectTab(int(tab));
    emptyChatsMessage.setActive(chatItems.empty());
    // Each list is as wide as the window and hangs on one side of `rootScrolls`, so moving its left edge moves both.
    const Vec2 showingDialogs{0, 0};
    const Vec2 showingChats{0, -node().width()};
    const bool toChats = tab == TabType::Chats;
    // The earlier slide goes first, or two tweens would move `rootScrolls` at once. The new one
    // starts from the other tab's full position, wherever the old one had got to.
    AnimationController::instance().RemoveNoFinish(_slide);
    _slide =
        animate<SidesPosAnimation>(this, rootScrolls, AnimationController::animTime,
                                   toChats ? showingDialogs : showingChats, toChats ? showingChats : showingDialogs);
}
