/*
 * Decodes WAV data into mono samples and resamples them for playback. Decoding walks the file's
 * chunks to find the format, accepts one encoding, and averages the channels of the data chunk.
 * Rendering then steps through those samples at a stride that combines both rates and the pitch.
 */
#include "platform/audio/AudioClip.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

constexpr qsizetype riffHeaderSize = 12;
constexpr qsizetype chunkHeaderSize = 8;
constexpr qsizetype formatChunkSize = 16;
constexpr int pcmEncoding = 1;
constexpr int bitsPerSample = 16;

template <class Number>
Number numberAt(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<Number>(bytes.data() + offset);
}

QByteArrayView findChunk(QByteArrayView file, QByteArrayView tag)
{
    for (qsizetype at = riffHeaderSize; at + chunkHeaderSize <= file.size();) {
        // A file that was written as a stream declares more than it holds.
        const auto size = std::min<qsizetype>(numberAt<quint32>(file, at + 4), file.size() - at - chunkHeaderSize);
        if (file.sliced(at).startsWith(tag))
            return file.sliced(at + chunkHeaderSize, size);
        // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += chunkHeaderSize + size + size % 2;
    }
    return {};
}

Samples mixDown(QByteArrayView data, int channels)
{
    // Leftover bytes that do not fill a frame are dropped: 10 bytes of stereo give 2 frames.
    // `channels` must not be 0.
    Samples mixed(data.size() / 2 / channels);
    for (std::size_t frame = 0; frame < mixed.size(); ++frame) {
        qint64 sum = 0;
        for (int channel = 0; channel < channels; ++channel)
            sum += numberAt<qint16>(data, 2 * qsizetype(frame * channels + channel));
        mixed[frame] = std::int16_t(sum / channels);
    }
    return mixed;
}

} // namespace

std::optional<AudioClip> AudioClip::fromWav(const QByteArray& file)
{
    if (!file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return {};
    const QByteArrayView format = findChunk(file, "fmt ");
    if (format.size() < formatChunkSize)
        return {};
    const int encoding = numberAt<quint16>(format, 0);
    const int channels = numberAt<quint16>(format, 2);
    // Read as signed, so an absurdly large rate turns negative and is refused below.
    const int rate = numberAt<qint32>(format, 4);
    const int bits = numberAt<quint16>(format, 14);
    if (encoding != pcmEncoding || bits != bitsPerSample || channels == 0 || rate <= 0)
        return {};
    // A file without a data chunk still gives a clip, with no samples.
    return AudioClip{rate, mixDown(findChunk(file, "data"), channels)};
}

Samples AudioClip::render(int rate, double volume, double pitch) const
{
    // The distance in source samples between two output samples. From 22,050 to 44,100 Hz at pitch
    // 1 it is 0.5, so 100 samples become 200. It is 0 for a default clip, which renders to
    // nothing.
    const double stride = pitch * sampleRate / rate;
    if (stride <= 0)
        return {};
    Samples result(std::size_t(double(samples.size()) / stride));
    for (std::size_t i = 0; i < result.size(); ++i) {
        const double position = double(i) * stride;
        const auto before = std::size_t(position);
        // Past the last sample there is no neighbour: at position 99.5 of 100 samples, both ends
        // are sample 99.
        const std::size_t after = std::min(before + 1, samples.size() - 1);
        const double value = std::lerp(samples[before], samples[after], position - double(before));
        // A volume of at most 1 keeps the product within 16 bits.
        result[i] = std::int16_t(value * std::clamp(volume, 0.0, 1.0));
    }
    return result;
}
