#pragma once

#include "engine/scene/MainThread.h"

#include <QCoreApplication>
#include <QThread>

/// Lets real work finish while the virtual clock stands still.
inline void waitForBackgroundWork()
{
    while (BackgroundWork::isUnderWay()) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
}
