#pragma once

#include "engine/core/Log.h"
#include "engine/scene/MainThread.h"

#include <QThread>

#include <memory>

/// Loads plugins/NAME.so from beside the program and returns what its `createPlugin` makes; null, with a log line,
/// when that fails.
void* loadPlugin(const QString& name);

/// `action` as a callback that any thread may call and that runs on the main thread.
template <class Action>
auto onMainThread(Action action)
{
    return [action = std::move(action)](auto... args) { MainThread::post([=] { action(args...); }); };
}

/// A thread of its own for one plug-in. Sound, speech and recognition bring large libraries with them; as plug-ins
/// they cost neither start-up time nor memory until the first job, and never a frame.
template <class Plugin>
class PluginThread {
public:
    PluginThread() { _inbox.moveToThread(&_thread); }

    ~PluginThread()
    {
        if (!_thread.isRunning())
            return;
        QMetaObject::invokeMethod(&_inbox, [this] {
            _plugin.reset();
            _thread.quit();
        });
        _thread.wait();
    }

    /// Jobs run in order. They are given null when the plug-in is not there.
    void run(std::function<void(Plugin*)> job)
    {
        if (!_thread.isRunning()) {
            QMetaObject::invokeMethod(&_inbox,
                                      [this] { _plugin.reset(static_cast<Plugin*>(loadPlugin(Plugin::pluginName))); });
            _thread.start();
        }
        QMetaObject::invokeMethod(&_inbox, [this, job = std::move(job), work = std::make_shared<BackgroundWork>()] {
            Log::contain([&] { job(_plugin.get()); });
        });
    }

private:
    QThread _thread;
    QObject _inbox;
    std::unique_ptr<Plugin> _plugin;
};
