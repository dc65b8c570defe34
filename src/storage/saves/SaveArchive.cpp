#include "storage/saves/SaveArchive.h"

#include <zlib.h>

#include <new>

namespace SaveArchive {
namespace {

Bytef* writable(QByteArray& bytes)
{
    return reinterpret_cast<Bytef*>(bytes.data());
}

const Bytef* readable(const QByteArray& bytes)
{
    return reinterpret_cast<const Bytef*>(bytes.constData());
}

} // namespace

QByteArray pack(const QByteArray& file)
{
    uLongf size = compressBound(file.size());
    QByteArray archive(static_cast<qsizetype>(size), Qt::Uninitialized);
    // With a buffer of the bound's size, only a lack of memory can make this fail.
    if (compress(writable(archive), &size, readable(file), file.size()) != Z_OK)
        throw std::bad_alloc();
    archive.truncate(static_cast<qsizetype>(size));
    return archive;
}

std::optional<QByteArray> unpack(const QByteArray& archive)
{
    // The stream does not state its size. Pages of the buffer that stay untouched cost no memory.
    QByteArray buffer(MaxSaveBytes, Qt::Uninitialized);
    uLongf size = MaxSaveBytes;
    if (uncompress(writable(buffer), &size, readable(archive), archive.size()) != Z_OK)
        return std::nullopt;
    return buffer.first(static_cast<qsizetype>(size));
}

} // namespace SaveArchive
