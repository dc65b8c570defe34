#pragma once

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

using Samples = std::vector<std::int16_t>;

/// A sound held in memory, one channel.
struct AudioClip {
    int sampleRate = 0;
    Samples samples;

    /// Empty unless `file` is a 16-bit PCM WAV file. Several channels are mixed into one.
    static std::optional<AudioClip> fromWav(const QByteArray& file);

    /// In seconds.
    double length() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0; }
    /// The sound at another sample rate, scaled by `volume` and played `pitch` times as fast.
    Samples render(int rate, double volume, double pitch) const;

    bool operator==(const AudioClip&) const = default;
};

/// Null stands for "no such sound".
using AudioClipPtr = std::shared_ptr<const AudioClip>;
