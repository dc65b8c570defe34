#pragma once

#include "engine/scene/Shared.h"
#include "platform/audio/AudioClip.h"

/// The device's sound input. Every callback runs on the main thread, in a later frame.
class Microphone : public Shared<Microphone> {
public:
    static constexpr int sampleRate = 16'000;

    static std::shared_ptr<Microphone> create();
    virtual ~Microphone() = default;

    /// The learner's leave to record.
    virtual bool isPermitted() const = 0;
    virtual void requestPermission() = 0;

    virtual void detect(std::function<void(bool present)> done) = 0;
    /// Hands over what it hears, a little at a time. Pieces already on their way may still arrive after `stop`.
    virtual void start(std::function<void(Samples)> heard, std::function<void()> failed) = 0;
    virtual void stop() = 0;
};
