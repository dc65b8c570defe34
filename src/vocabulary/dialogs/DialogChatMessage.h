#pragma once

#include "engine/ui/Controls.h"
#include "storage/records/DialogInfo.h"

/// One line of a dialog as a speech bubble, with a speaker button beside it.
class DialogChatMessage : public Component {
public:
    void setMessage(const DialogInfo& line, bool withTranslation);
    double getHeight() const;
    void setPosSize(double y, double parentWidth);

    /// Shows a gap in place of the key word.
    void showWithSpace();
    /// Makes the text invisible from that character on; it keeps its place.
    void hideFrom(int position);
    /// Reveals the text through the next occurrence of `word`.
    void hideFromEndOf(const QString& word);

private:
    bool isLearners() const { return di.role == "user"; }
    void soundClick();

    Image back{node()};
    Label messageLabel{this, "messageLabel"};
    Label translatedLabel{this, "translatedLabel"};
    Button soundBtn{this, "soundBtn", &DialogChatMessage::soundClick};
    DialogInfo di;
    bool showTranslate = false;
    int lastHideOfPos = 0;
};
