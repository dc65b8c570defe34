#pragma once

#include <QByteArray>

#include <optional>

/// The form in which a progress file travels: one zlib stream.
namespace SaveArchive {

/// Some fifty times a progress file with every word played.
constexpr qsizetype MaxSaveBytes = 32 * 1024 * 1024;

QByteArray pack(const QByteArray& file);
/// Nothing for bytes that are no complete zlib stream or that unpack to more than `MaxSaveBytes`.
std::optional<QByteArray> unpack(const QByteArray& archive);

} // namespace SaveArchive
