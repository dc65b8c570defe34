#include "learning/exercises/spelling/CaracterBtn.h"

#include "vocabulary/sound/SoundManager.h"

REGISTER_COMPONENT(CaracterBtn);

void CaracterBtn::Awake()
{
    btn.onClick(this, [this] { click(); });
}

void CaracterBtn::setDelegate(CaracterBtnDel action, int number)
{
    del = std::move(action);
    num = number;
}

void CaracterBtn::setIcon(const QString& sprite)
{
    icon.setSprite(sprite);
    text.setActive(false);
}

void CaracterBtn::click()
{
    SoundManager::instanse().clickSound();
    if (del)
        del(num);
}
