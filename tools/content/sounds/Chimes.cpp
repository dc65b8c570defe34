#include "content/sounds/Chimes.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace content::chimes {

namespace {

constexpr int SampleRate = 44100;
/// Long enough to avoid a crack at the start of a note, short enough to sound struck.
constexpr double AttackSeconds = 0.002;
/// After so many decay times a note is 60 dB down and can end unheard.
constexpr double DecaysUntilSilent = 7;

// Pitches in hertz.
constexpr double C4 = 261.63, E4 = 329.63, G4 = 392.00;
constexpr double C5 = 523.25, E5 = 659.26, G5 = 783.99, A5 = 880.00, C6 = 1046.50;

/// A struck note; times are in seconds.
struct Note {
    double pitch;
    double start;
    double decay;
};

/// One of the tones that make up a note. The higher ones die away sooner, as on a struck bar.
struct Overtone {
    double multiple;
    double volume;
};
constexpr std::array Overtones{Overtone{1, 1}, Overtone{2, 0.3}, Overtone{4, 0.12}};

void mixIn(std::vector<double>& samples, const Note& note)
{
    const auto first = static_cast<size_t>(note.start * SampleRate);
    const auto length = static_cast<size_t>(note.decay * DecaysUntilSilent * SampleRate);
    samples.resize(std::max(samples.size(), first + length));
    for (size_t i = 0; i < length; ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        const double attack = std::min(1.0, time / AttackSeconds);
        for (const auto& [multiple, volume] : Overtones) {
            samples[first + i] += attack * volume * std::exp(-time * multiple / note.decay) *
                                  std::sin(2 * std::numbers::pi * note.pitch * multiple * time);
        }
    }
}

QByteArray toWav(const std::vector<double>& samples, double gain)
{
    constexpr quint32 FormatChunkSize = 16;
    constexpr quint32 HeaderSizeAfterRiff = 36;
    constexpr quint16 Pcm = 1, Channels = 1, BytesPerSample = 2, BitsPerSample = 16;
    const auto dataSize = static_cast<quint32>(samples.size() * BytesPerSample);

    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto tag = [&out](QByteArrayView name) { out.writeRawData(name.data(), static_cast<int>(name.size())); };
    tag("RIFF");
    out << HeaderSizeAfterRiff + dataSize;
    tag("WAVEfmt ");
    out << FormatChunkSize << Pcm << Channels << quint32{SampleRate} << quint32{SampleRate * BytesPerSample}
        << BytesPerSample << BitsPerSample;
    tag("data");
    out << dataSize;
    for (const double sample : samples)
        out << static_cast<qint16>(std::lround(sample * gain * std::numeric_limits<qint16>::max()));
    return wav;
}

/// `peak` is the loudest sample as a share of full scale.
QByteArray play(std::initializer_list<Note> notes, double peak)
{
    std::vector<double> samples;
    for (const Note& note : notes)
        mixIn(samples, note);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return toWav(samples, peak / std::max(-lowest, highest));
}

} // namespace

QByteArray click()
{
    // Near full scale, because the app plays it at a tenth of its volume.
    return play({{A5, 0, 0.012}}, 0.95);
}

QByteArray win()
{
    return play({{C5, 0, 0.14}, {E5, 0.09, 0.14}, {G5, 0.18, 0.2}, {C6, 0.3, 0.22}, {E5, 0.3, 0.18}}, 0.5);
}

QByteArray lose()
{
    return play({{G4, 0, 0.12}, {E4, 0.16, 0.12}, {C4, 0.32, 0.2}}, 0.4);
}

QByteArray question()
{
    return play({{E5, 0, 0.12}, {A5, 0.14, 0.18}}, 0.4);
}

} // namespace content::chimes
