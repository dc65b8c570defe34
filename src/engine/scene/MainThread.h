#pragma once

#include <functional>

/// The dispatcher for results that arrive on another thread or between frames.
namespace MainThread {

/// Runs `action` at the start of the next frame, unless the scene ends first. Any thread may call this.
void post(std::function<void()> action);

/// For the scene.
void runPosted();
void discardPosted();
/// For the frame loop: `wake` is called, on the poster's thread, for every post.
void setWaker(std::function<void()> wake);

} // namespace MainThread

/// Held while real work (a request, a worker thread) is under way outside the frames. The frame loop stays alert
/// meanwhile, and a virtual clock waits for it instead of racing ahead to the time-out. Release it where the work
/// ends, not in a later frame.
class BackgroundWork {
public:
    BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;
    ~BackgroundWork();

    static bool isUnderWay();
};
