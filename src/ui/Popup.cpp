#include "ui/Popup.h"

#include "engine/ui/Templates.h"

void Popup::setAnimation(eTranslation translation, bool appearing, WinAnimDelegate endAction)
{
    if (!shadow)
        createShadow();
    Window::setAnimation(translation, appearing, std::move(endAction));
}

void Popup::createShadow()
{
    shadow = Button(Templates::instantiate("Prefabs/elements/shadow", node().parent()));
    shadow.setSiblingIndex(node().siblingIndex());
    shadow.onClick(this, [this] { shadowClicked(); });
}

void Popup::shadowClicked()
{
    // Not while sliding: the second half of a double tap must not close what the first half opened.
    if (isWorking())
        backClicked();
}
