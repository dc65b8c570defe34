/*
 * Queues tasks to an object that lives on the thread, so that its event loop runs them; those
 * posted before the loop starts wait for it.
 */
#include "platform/net/NetworkThread.h"

NetworkThread::NetworkThread() : _home(new QObject)
{
    _thread.setObjectName("network");
    _home->moveToThread(&_thread);
    // Deleting the home as the thread finishes takes its children along.
    QObject::connect(&_thread, &QThread::finished, _home, &QObject::deleteLater);
    _thread.start();
}

NetworkThread::~NetworkThread()
{
    _thread.quit();
    _thread.wait();
}

void NetworkThread::run(std::function<void(QObject&)> task)
{
    QMetaObject::invokeMethod(_home, [home = _home, task = std::move(task)] { task(*home); }, Qt::QueuedConnection);
}
