#pragma once

#include "engine/scene/Shared.h"
#include "platform/audio/AudioClip.h"

/// Channels sound together; within one, a new clip replaces the one playing.
enum class AudioChannel { Effects, Speech };

/// The loudspeaker. It never reports the end of a clip, as there may be no device to play it: time it by its length.
class AudioOutput : public Shared<AudioOutput> {
public:
    static std::shared_ptr<AudioOutput> create();
    virtual ~AudioOutput() = default;

    virtual void play(AudioChannel channel, AudioClipPtr clip, double volume, double pitch) = 0;
    virtual void stop(AudioChannel channel) = 0;
};
