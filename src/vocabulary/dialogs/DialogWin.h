#pragma once

#include "ui/Window.h"
#include "vocabulary/dialogs/DialogController.h"
#include "vocabulary/dialogs/DialogExerciseState.h"

class DialogChatMessage;
struct DialogInfo;

/// One dialog as a chat, with a tab for each of its four exercises and the current one's answer panel below.
class DialogWin : public Window {
public:
    DialogWin();
    ~DialogWin() override;

    void setDialog(const DialogController& owner, const DialogInfo& firstLine);
    void setExercise(std::unique_ptr<IDialogExercise> exercise);
    void setComplited(int exerciseNumber);
    /// Adds a bubble below the others and scrolls to it.
    Ref<DialogChatMessage> addDialogStep(const DialogInfo& line, bool showTranslate);

private:
    void startExercise(int number);
    void updateTabs(int currentNumber);
    void sendExerciseEvent(const char* name, int exerciseNumber) const;

    Button backButton{this, "backButton", &DialogWin::backClicked};
    Label title{this, "title"};
    Image avatar{this, "avatar"};
    Image avatarBack{this, "avatarBack"};
    ScrollView scroll{this, "scroll"};
    Node bubbles{this, "bubbles"};
    Node btnsHolder{this, "btnsHolder"};
    Children<DialogExerciseState> exerciseStates{this};
    DialogController controller;
    std::unique_ptr<IDialogExercise> dExercise;
    double lastMessagePos = 0;
};
