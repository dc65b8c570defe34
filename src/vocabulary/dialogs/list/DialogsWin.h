#pragma once

#include "ui/Window.h"
#include "ui/tweens/AnimationController.h"
#include "ui/widgets/TabsController.h"

class ChatDialogsItem;
class IDialogsItem;

/// Two lists side by side: the learning dialogs, and the chats with favourite players.
class DialogsWin : public Window {
public:
    enum class TabType { Dialogs, Chats };

    void active() override;
    void disactive() override;

private:
    using Items = std::vector<Ref<IDialogsItem>>;

    void Start() override;
    Routine build();
    Routine buildChats();
    Routine buildDialogs();
    void sortAndPlace();
    /// The tab's badge counts those with unread messages; `onSender` is told of each.
    void askForUnread(std::function<void(int senderId)> onSender = {});
    void messageRecived(int senderId);

    void ClickLocalDialogsBtn() { openTab(TabType::Dialogs); }
    void ClickChatsBtn() { openTab(TabType::Chats); }
    void openTab(TabType tab);

    Button backButton{this, "backButton", &DialogsWin::backClicked};
    Button dialogsTab{this, "dialogsTab", &DialogsWin::ClickLocalDialogsBtn};
    Button chatsTab{this, "chatsTab", &DialogsWin::ClickChatsBtn};
    Child<TabsController> tabs{this, "tabs"};
    ScrollView scrollDialogs{this, "scrollDialogs"};
    ScrollView scrollChats{this, "scrollChats"};
    Node rootScrolls{this, "rootScrolls"};
    Node emptyChatsMessage{this, "emptyState"};
    TabType currentSelection = TabType::Dialogs;
    bool alreadyFilled = false;
    Items dialogItems;
    Items chatItems;
    Tween _slide;
};
