/*
 * One flag, written by setBusy alone, drives both the visuals and the check on further taps, so
 * the two agree from a tap until completedEvent.
 */
#include "ui/widgets/BtnClickLoader.h"

REGISTER_COMPONENT(BtnClickLoader);

void BtnClickLoader::Awake()
{
    Button(node()).onClick(this, [this] { clicked(); });
}

void BtnClickLoader::clicked()
{
    if (isClicked || !clickEvent)
        return;
    // Before the work, which may complete at once.
    setBusy(true);
    clickEvent();
}

void BtnClickLoader::completedEvent()
{
    setBusy(false);
}

void BtnClickLoader::setBusy(bool busy)
{
    isClicked = busy;
    defaultObj.setActive(!busy);
    loader.setActive(busy);
}
