/*
 * Writes a 44-byte PCM header and then the samples, all little-endian.
 */
#pragma once

#include "platform/audio/AudioClip.h"

#include <QDataStream>
#include <QIODevice>

/// The bytes of a 16-bit WAV file.
inline QByteArray wavFile(const Samples& samples, qint32 rate, qint16 channels = 1)
{
    const auto size = qint32(2 * samples.size());
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The bytes after this field: three samples take 6 bytes, which gives 42.
    out << 36 + size;
    out.writeRawData("WAVEfmt ", 8);
    // The casts set the field widths: a plain int takes four bytes, a qint16 two.
    out << 16 << qint16(1) << channels << rate << 2 * channels * rate << qint16(2 * channels) << qint16(16);
    out.writeRawData("data", 4);
    out << size;
    for (const std::int16_t sample : samples)
        out << sample;
    return file;
}
