/*
 * Supplies the liked words' ids to the base grid and can make a visible view reload.
 */
#include "home/statistics/LikedWordsView.h"

#include "storage/DBBehaviour.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(LikedWordsView);

void LikedWordsView::reloadIfShown()
{
    for (const Ref<LikedWordsView>& view : WinManager::canvasGO().componentsInChildren<LikedWordsView>()) {
        // A view that is not on screen is neither marked nor reloaded.
        if (view->isActiveInScene()) {
            view->SetNeedReload();
            view->startRoutine(view->UpdateInfo());
        }
    }
}

std::vector<QString> LikedWordsView::readWordIds(int sortType) const
{
    return ww().getLikedWords(sortType);
}
