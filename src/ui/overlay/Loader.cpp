/*
 * Shows and hides a single spinner, building it on the first Show; a time-out started by Show
 * lasts until Hide cancels it.
 */
#include "ui/overlay/Loader.h"

#include "engine/ui/Screen.h"
#include "engine/ui/Templates.h"

namespace Quorvin {

REGISTER_COMPONENT(Loader);

void Loader::Show(std::function<void()> timeoutCallback)
{
    if (!Instance())
        Templates::instantiate("Prefabs/singletons/Loader", Screen::overlay());
    Instance()->setHidden(false);
    if (timeoutCallback) {
        Instance()->callAfter(timeoutTime, [timeoutCallback] {
            // The spinner is hidden first, so a callback that shows it again is not undone.
            Hide();
            timeoutCallback();
        });
    }
}

void Loader::Hide()
{
    if (const Ref<Loader> loader = Instance()) {
        loader->cancelTimedCalls();
        loader->setHidden(true);
    }
}

void Loader::setHidden(bool hide)
{
    hidden = hide;
    node().set("shown", !hide);
}

} // namespace Quorvin
