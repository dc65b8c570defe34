/*
 * Shows a set of choices on the panel's fixed buttons and judges each tap by comparing the
 * button's text with the right one. A wrong tap leaves the other buttons open for another try.
 */
#include "vocabulary/dialogs/exercises/DialogChoiceButtons.h"

#include "ui/WinManager.h"

REGISTER_COMPONENT(DialogChoiceButtons);

void DialogChoiceButtons::Awake()
{
    for (const Node& node : _buttons)
        Button(node).onClick(this, [this, node] { clicked(Button(node)); });
}

void DialogChoiceButtons::setChoices(const std::vector<DialogChoice>& choices, const QString& rightText,
                                     std::function<void()> onRight)
{
    _rightText = rightText;
    _onRight = std::move(onRight);
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        const Button button(_buttons[i]);
        const DialogChoice choice = i < choices.size() ? choices[i] : DialogChoice();
        button.setActive(i < choices.size());
        // The same buttons serve the next step too, so the colour and the block left by earlier
        // taps are undone here.
        button.setInteractable(true);
        button.setColor(Color::white());
        button.label().setText(choice.text);
        Label(button.find("translation")).setText(choice.translation);
    }
    node().layOutNow();
}

void DialogChoiceButtons::clicked(const Button& button)
{
    const bool right = button.label().text() == _rightText;
    button.setColor(right ? WinManager::greenColor : WinManager::redColor);
    button.setInteractable(false);
    // Last, after the button is painted and blocked, because the callback moves the exercise on.
    if (right)
        _onRight();
}
