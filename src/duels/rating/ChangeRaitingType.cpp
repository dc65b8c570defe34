#include "duels/rating/ChangeRaitingType.h"

#include "learning/series/QuestionSireesManager.h"
#include "storage/DBBehaviour.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(ChangeRaitingType);

Ref<ChangeRaitingType> ChangeRaitingType::push()
{
    return WinManager::pushPopup<ChangeRaitingType>("Prefabs/Popups/ChangeRaitingType");
}

void ChangeRaitingType::runRecord(GameType type)
{
    sw().setRaitingPvpType(type);
    close();
    QuestionSireesManager::create()->StartUpdateOfflinePVPQuestionsSession();
}
