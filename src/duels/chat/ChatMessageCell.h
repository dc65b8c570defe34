#pragma once

#include "engine/core/DateTime.h"
#include "engine/ui/Controls.h"
#include "ui/widgets/BtnClickLoader.h"
#include "vocabulary/translator/WordsHighliter.h"

class Chat;

/// The least height of a bubble whose message has that many characters.
double bubbleHeight(qsizetype messageLength, bool translated);

/// One bubble of a chat. Once its language is known, a button beside it translates it, and then speaks the translation.
class ChatMessageCell : public Component {
public:
    void setMessage(const QString& message, DateTime time, int senderId, bool seen, Ref<Chat> owner);
    /// For its present width.
    double getHeight() const;
    bool isMine() const { return isMineMsg; }
    void markSeen() { seenIcon.setActive(false); }

    void translateClicked();
    void sentenseSoundBtn();

private:
    void detectLanguage();
    void enableTranslation(bool enabled);

    Image back{this, "back"};
    Node itemPanel{this, "sidePanel"};
    Button translateButton{this, "translateButton", &ChatMessageCell::translateClicked};
    Child<BtnClickLoader> speakButton{this, "speakButton"};
    /// Shown on the learner's own message until the partner has seen it.
    Node seenIcon{this, "unseenMark"};
    Label timeLabel{this, "time"};
    Label messageLabel{this, "message"};
    Label translatedLabel{this, "translation"};
    Node translatedHolder{this, "translationHolder"};
    Node messageHighlights{this, "messageHighlights"};
    Node translationHighlights{this, "translationHighlights"};
    Child<WordsHighliter> highliter{this, "highliter"};
    QString langFrom;
    QString langTo = "en";
    Ref<Chat> chatWin;
    bool isMineMsg = false;
};
