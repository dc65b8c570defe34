#include "learning/exercises/spelling/CaracterPlace.h"

#include "ui/WinManager.h"

REGISTER_COMPONENT(CaracterPlace);

void CaracterPlace::setMarkedWrong(bool wrong)
{
    backImg.setColor(wrong ? WinManager::redColor : Color::white());
}

bool CaracterPlace::isMarkedWrong() const
{
    return backImg.color() == WinManager::redColor;
}
