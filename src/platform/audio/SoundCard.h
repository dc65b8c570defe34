#pragma once

#include "platform/audio/AudioClip.h"

#include <functional>

/// The system's default sound devices, as the plug-in "audio" offers them. Needs a thread with an event loop.
class SoundCard {
public:
    static constexpr auto pluginName = "audio";
    static constexpr int outputRate = 44'100;

    virtual ~SoundCard() = default;

    /// Replaces whatever the channel plays; no samples silence it.
    virtual void play(int channel, const Samples& samples) = 0;

    virtual bool hasInput() const = 0;
    virtual bool startRecording(int sampleRate, std::function<void(Samples)> heard) = 0;
    virtual void stopRecording() = 0;
};
