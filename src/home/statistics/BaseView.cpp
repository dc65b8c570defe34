/*
 * Frames a load with a spinner: a view awaits beginLoad, fills itself, then awaits endLoad or
 * calls HideLoader itself.
 */
#include "home/statistics/BaseView.h"

namespace {

constexpr double loaderLingerTime = 0.3;

} // namespace

Routine BaseView::UpdateInfo()
{
    co_await nextFrame();
}

void BaseView::ShowLoader()
{
    loader.setActive(true);
    // The hook runs after the loader is switched on.
    LoaderShowed();
}

void BaseView::HideLoader()
{
    loader.setActive(false);
    LoaderHided();
}

Routine BaseView::beginLoad()
{
    co_await nextFrame();
    ShowLoader();
    co_await nextFrame();
}

Routine BaseView::endLoad()
{
    co_await seconds(loaderLingerTime);
    HideLoader();
}
