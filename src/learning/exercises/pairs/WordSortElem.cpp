#include "learning/exercises/pairs/WordSortElem.h"

#include "ui/WinManager.h"

REGISTER_COMPONENT(WordSortElem);

using enum WordSortElemState;

namespace {

Color backColor(WordSortElemState state)
{
    switch (state) {
    case Clicked:
    case Skiped: return WinManager::blueColor;
    case Choisen: return WinManager::greenColor;
    case Wrong: return WinManager::redColor;
    case White: break;
    }
    return Color::white();
}

} // namespace

void WordSortElem::Awake()
{
    btn.onClick(this, [this] { clicked(); });
}

void WordSortElem::clicked()
{
    if (del)
        del(this);
}

void WordSortElem::setState(WordSortElemState newState)
{
    if (choisen())
        return;
    _state = newState;
    btn.setColor(backColor(_state));
    wordText.setColor(_state == White ? Color::black() : Color::white());
    audioLogo.setColor(_state == White ? WinManager::blueColor : Color::white());
}
