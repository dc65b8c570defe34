/*
 * Draws one dialog line as a bubble whose side and colour depend on the speaker. setMessage()
 * comes first, since the height, the side and the hiding methods work from the line it stores.
 * Hiding swaps only the label's text, so the bubble keeps its size.
 */
#include "vocabulary/dialogs/DialogChatMessage.h"

#include "storage/DBBehaviour.h"
#include "vocabulary/sound/TTSFasad.h"

REGISTER_COMPONENT(DialogChatMessage);

namespace {

constexpr Color learnerColor = Color::rgb(224, 237, 169);
constexpr Color partnerColor = Color::rgb(192, 242, 234);
constexpr int charactersPerLine = 50;
constexpr double widthShare = 0.8;
constexpr double sideShiftShare = 0.05;
constexpr double speakerDistance = 35;

} // namespace

void DialogChatMessage::setMessage(const DialogInfo& line, bool withTranslation)
{
    di = line;
    lastHideOfPos = 0;
    back.setColor(isLearners() ? learnerColor : partnerColor);
    messageLabel.setText(di.getText("en"));
    const QString translation = di.getText(sw().getNativeLanguage());
    showTranslate = withTranslation && !translation.isEmpty();
    translatedLabel.setText(translation);
    translatedLabel.setActive(showTranslate);
}

double DialogChatMessage::getHeight() const
{
    // An estimate from the English text alone, not a measurement: 120 characters count as 120 / 50
    // + 1 = 3 lines, which gives 200 (240 capped), or 300 with a translation (420 capped).
    const int lines = int(di.getText("en").size()) / charactersPerLine + 1;
    return showTranslate ? std::min(140 * lines, 300) : std::min(80 * lines, 200);
}

void DialogChatMessage::setPosSize(double y, double parentWidth)
{
    const double side = isLearners() ? 1 : -1;
    node().setSize({widthShare * parentWidth, getHeight()});
    node().setAnchoredPosition({side * sideShiftShare * parentWidth, -y});
    soundBtn.setAnchoredPosition({-side * (node().width() / 2 + speakerDistance), 0});
}

void DialogChatMessage::showWithSpace()
{
    messageLabel.setText(di.getEnTextWithSpace());
}

void DialogChatMessage::hideFrom(int position)
{
    const QString text = escapeMarkup(di.getText("en"));
    messageLabel.setText(rich(text.left(position) + "<color=#00000000>" + text.mid(position) + "</color>"));
}

// The search starts where the last reveal ended, so in "to be or to go" a second "to" reveals
// through the later one. A word that is not found leaves the revealed part as it was.
void DialogChatMessage::hideFromEndOf(const QString& word)
{
    if (const qsizetype start = di.getText("en").indexOf(word, lastHideOfPos); start >= 0)
        lastHideOfPos = int(start + word.size());
    hideFrom(lastHideOfPos);
}

void DialogChatMessage::soundClick()
{
    TTSFasad::instance().Speak(di.getText("en"));
}
