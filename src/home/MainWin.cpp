#include "home/MainWin.h"

#include "ui/WinManager.h"

REGISTER_COMPONENT(MainWin);

Routine MainWin::CreateMap(ProgressGetter)
{
    co_await nextFrame();
}

void MainWin::esqapeClicked()
{
    WinManager::tryToQuit();
}
