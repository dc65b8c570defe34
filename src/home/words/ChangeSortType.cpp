/*
 * Lets the user pick a sort value and hands it to the callback on confirming. A tap on an option
 * only stores the value and marks the option; `okClicked` delivers it, while the close button goes
 * to `backClicked` alone.
 */
#include "home/words/ChangeSortType.h"

#include "ui/WinManager.h"

REGISTER_COMPONENT(ChangeSortType);

namespace {

int sortTypeOf(const Node& option)
{
    return option.get("sortType").toInt();
}

} // namespace

Ref<ChangeSortType> ChangeSortType::push()
{
    return WinManager::pushPopup<ChangeSortType>("Prefabs/Popups/ChangeSortType");
}

Ref<ChangeSortType> ChangeSortType::setBtnCallback(BtnCallbackInt action)
{
    btnDelegate = std::move(action);
    return this;
}

void ChangeSortType::Start()
{
    Popup::Start();
    // `option` is captured as a copy, because the loop's reference is gone when the tap comes.
    for (const Node& option : options)
        Button(option).onClick(this, [this, option] { SetSortType(sortTypeOf(option)); });
}

void ChangeSortType::SetSortType(int sortType)
{
    currentSortType = sortType;
    for (const Node& option : options)
        option.set("chosen", sortTypeOf(option) == sortType);
}

void ChangeSortType::okClicked()
{
    backClicked();
    // Without an earlier `SetSortType` this passes `StorageOrder`.
    if (btnDelegate)
        btnDelegate(currentSortType);
}
