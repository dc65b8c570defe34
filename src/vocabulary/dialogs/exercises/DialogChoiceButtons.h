#pragma once

#include "engine/ui/Controls.h"

/// One reply or word that the learner can pick.
struct DialogChoice {
    QString text;
    QString translation;
};

/// The answer panel of the first three exercises. A tapped choice turns green or red and takes no more taps.
class DialogChoiceButtons : public Component {
public:
    /// Every choice that reads `rightText` is right. Buttons beyond the choices are hidden.
    void setChoices(const std::vector<DialogChoice>& choices, const QString& rightText, std::function<void()> onRight);

private:
    void Awake() override;
    void clicked(const Button& button);

    std::vector<Node> _buttons = Node(this, "choices").children();
    QString _rightText;
    std::function<void()> _onRight;
};
