/*
 * Runs the function on the new thread, turns a standard exception into a flag and then marks the
 * task done, which `WaitFor` polls.
 */
#include "app/base/ThreadTask.h"

#include "engine/core/Log.h"
#include "engine/scene/MainThread.h"

ThreadTask::ThreadTask(ThreadFunc threadFunc)
    : m_Thread([this, threadFunc = std::move(threadFunc), work = std::make_unique<BackgroundWork>()] { //
          Run(threadFunc);
      })
{
}

Wait ThreadTask::WaitFor() const
{
    return until([this] { return IsDone(); });
}

void ThreadTask::Run(const ThreadFunc& threadFunc)
{
    try {
        threadFunc();
    } catch (const std::exception& error) {
        Log::error("ThreadTask | Run | {0}", error);
        m_Failed = true;
    }
    // Set last: `m_Failed` is a plain bool, and this atomic store publishes it.
    m_IsDone = true;
}
