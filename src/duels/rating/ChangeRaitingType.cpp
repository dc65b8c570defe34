#include "duels/rating/ChangeRaitingType.h"

#include "learning/series/QuestionSireesManager.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(ChangeRaitingType);

Ref<ChangeRaitingType> ChangeRaitingType::push()
{
    return WinManager::pushPopup<ChangeRaitingType>("Prefabs/Popups/ChangeRaitingType");
}

void ChangeRaitingType::runRecord(GameType type)
{
    // The record run plays the type chosen here; without it stored, it plays the one that is.
    tryStoring([type] { sw().setRaitingPvpType(type); });
    close();
    QuestionSireesManager::create()->StartUpdateOfflinePVPQuestionsSession();
}
