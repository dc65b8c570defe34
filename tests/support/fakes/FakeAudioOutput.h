#pragma once

#include "platform/audio/AudioOutput.h"

/// Notes what would have been heard.
class FakeAudioOutput : public AudioOutput {
public:
    /// One clip that was started.
    struct Played {
        AudioChannel channel;
        AudioClipPtr clip;
        double volume;
        double pitch;
    };

    std::vector<Played> played;
    std::vector<AudioChannel> stopped;

    void play(AudioChannel channel, AudioClipPtr clip, double volume, double pitch) override
    {
        played.push_back({channel, std::move(clip), volume, pitch});
    }
    void stop(AudioChannel channel) override { stopped.push_back(channel); }
};
