#pragma once

#include "engine/scene/MainThread.h"
#include "platform/audio/Microphone.h"

/// A microphone that hears what the test plays to it.
class FakeMicrophone : public Microphone {
public:
    bool present = true;
    bool permitted = true;
    int permissionRequests = 0;

    bool isOpen() const { return _heard != nullptr; }

    void hear(const Samples& samples) const
    {
        if (const auto heard = _heard)
            heard(samples);
    }

    bool isPermitted() const override { return permitted; }
    void requestPermission() override { ++permissionRequests; }

    void detect(std::function<void(bool)> done) override
    {
        MainThread::post([done, found = present] { done(found); });
    }

    void start(std::function<void(Samples)> heard, std::function<void()> failed) override
    {
        if (present)
            _heard = std::move(heard);
        else
            MainThread::post(std::move(failed));
    }

    void stop() override { _heard = nullptr; }

private:
    std::function<void(Samples)> _heard;
};
