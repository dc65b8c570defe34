/*
 * Plays and records 16-bit mono sound through Qt Multimedia. Each channel number maps to at most
 * one playback, which owns its bytes and its sink and stops the sink by a timer. Recording keeps
 * one source, whose incoming bytes are passed on as samples until it is reset.
 */
#include "platform/audio/SoundCard.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QBuffer>
#include <QMediaDevices>
#include <QTimer>

#include <map>
#include <span>

namespace {

/// Silence after each clip, because a sound server holds back a last buffer that is not full.
constexpr qint64 tailMicroseconds = 300'000;
constexpr int releaseDelayMilliseconds = 1000;

QAudioFormat monoFormat(int sampleRate)
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

/// One clip on its way out. The device is let go afterwards, so that silence costs nothing.
class Playback {
public:
    Playback(const QAudioDevice& device, const Samples& samples) : _sink(device, monoFormat(SoundCard::outputRate))
    {
        // A copy, so the caller's samples need not outlive the call.
        QByteArray bytes(reinterpret_cast<const char*>(samples.data()), qsizetype(std::span(samples).size_bytes()));
        bytes.append(_sink.format().bytesForDuration(tailMicroseconds), '\0');
        _data.setData(bytes);
        _data.open(QIODevice::ReadOnly);
        _sink.start(&_data);
        // The duration comes in microseconds and includes the silence: a clip of 2 seconds gives
        // 2300 ms, and the sink stops after 3300.
        const auto milliseconds = int(_sink.format().durationForBytes(qint32(bytes.size())) / 1000);
        QTimer::singleShot(milliseconds + releaseDelayMilliseconds, &_sink, &QAudioSink::stop);
    }

private:
    // Declared before the sink, so that it is destroyed after the sink that reads from it.
    QBuffer _data;
    QAudioSink _sink;
};

/// The sound card through Qt Multimedia.
class QtSoundCard : public SoundCard {
public:
    void play(int channel, const Samples& samples) override
    {
        // Cuts off what the channel was playing, even when the new clip is empty. It is also
        // needed because try_emplace leaves an existing entry as it is.
        _playing.erase(channel);
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (!samples.empty() && !device.isNull())
            _playing.try_emplace(channel, device, samples);
    }

    bool hasInput() const override { return !QMediaDevices::defaultAudioInput().isNull(); }

    bool startRecording(int sampleRate, std::function<void(Samples)> heard) override
    {
        if (!hasInput())
            return false;
        _source = std::make_unique<QAudioSource>(monoFormat(sampleRate));
        QIODevice* input = _source->start();
        if (!input)
            return false;
        // The source is the context, so resetting it ends the calls along with the input device it
        // owns.
        QObject::connect(input, &QIODevice::readyRead, _source.get(), [input, heard = std::move(heard)] {
            const QByteArray bytes = input->readAll();
            const auto* first = reinterpret_cast<const std::int16_t*>(bytes.constData());
            // Two bytes make a sample: 640 bytes give 320.
            heard(Samples(first, first + bytes.size() / 2));
        });
        return true;
    }

    void stopRecording() override { _source.reset(); }

private:
    std::map<int, Playback> _playing;
    std::unique_ptr<QAudioSource> _source;
};

} // namespace

extern "C" void* createPlugin()
{
    // A void pointer forgets its type, so the object is first converted to the interface to which
    // the loader can cast it back.
    return static_cast<SoundCard*>(new QtSoundCard);
}
