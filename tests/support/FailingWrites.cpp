/*
 * Puts a file layer of its own in front of SQLite's default one and forwards its calls, stepping
 * in at two points: taking the reserved lock counts a transaction, and a write may be refused.
 * openFile wraps each file and marks those that belong to the watched database. SQLite's callbacks
 * carry no reference to the FailingWrites object, so they reach it through the file-wide pointer
 * `active`, which allows only one at a time.
 */
#include "support/FailingWrites.h"

#include <sqlite3.h>

#include <stdexcept>

namespace {

FailingWrites* active = nullptr;
sqlite3_vfs* underlying = nullptr;

/// Ours comes first; the underlying layer's file follows it in the same allocation.
struct CountedFile {
    // Has to stay the first member: SQLite knows only this part, and its pointer is cast back to
    // CountedFile.
    sqlite3_file base;
    sqlite3_file* real;
    bool counted;
};

sqlite3_file* realOf(sqlite3_file* file)
{
    return reinterpret_cast<CountedFile*>(file)->real;
}

int closeFile(sqlite3_file* file)
{
    return realOf(file)->pMethods->xClose(realOf(file));
}

int readFile(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    return realOf(file)->pMethods->xRead(realOf(file), buffer, amount, offset);
}

bool isCounted(sqlite3_file* file)
{
    // A file may stay open after the FailingWrites has gone; it then works on, uncounted.
    return reinterpret_cast<CountedFile*>(file)->counted && active;
}

int writeFile(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    sqlite3_file* real = realOf(file);
    if (isCounted(file)) {
        sqlite3_int64 size = 0;
        if (const int result = real->pMethods->xFileSize(real, &size); result != SQLITE_OK)
            return result;
        // Judged by where the write ends. In a file of 8192 bytes, 4096 bytes at offset 4096 fit,
        // while the same at offset 8192 would make it longer.
        if (!active->allowWrite(offset + amount > size))
            return SQLITE_FULL;
    }
    return real->pMethods->xWrite(real, buffer, amount, offset);
}

int truncateFile(sqlite3_file* file, sqlite3_int64 size)
{
    return realOf(file)->pMethods->xTruncate(realOf(file), size);
}

int syncFile(sqlite3_file* file, int flags)
{
    return realOf(file)->pMethods->xSync(realOf(file), flags);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return realOf(file)->pMethods->xFileSize(realOf(file), size);
}

int lockFile(sqlite3_file* file, int level)
{
    // Every write transaction reserves the database first.
    if (level == SQLITE_LOCK_RESERVED && isCounted(file))
        active->beginTransaction();
    return realOf(file)->pMethods->xLock(realOf(file), level);
}

int unlockFile(sqlite3_file* file, int level)
{
    return realOf(file)->pMethods->xUnlock(realOf(file), level);
}

int checkReservedLock(sqlite3_file* file, int* result)
{
    return realOf(file)->pMethods->xCheckReservedLock(realOf(file), result);
}

int fileControl(sqlite3_file* file, int operation, void* argument)
{
    return realOf(file)->pMethods->xFileControl(realOf(file), operation, argument);
}

int sectorSize(sqlite3_file* file)
{
    return realOf(file)->pMethods->xSectorSize(realOf(file));
}

int deviceCharacteristics(sqlite3_file* file)
{
    return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file));
}

int shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory)
{
    return realOf(file)->pMethods->xShmMap(realOf(file), region, size, extend, memory);
}

int shmLock(sqlite3_file* file, int offset, int count, int flags)
{
    return realOf(file)->pMethods->xShmLock(realOf(file), offset, count, flags);
}

void shmBarrier(sqlite3_file* file)
{
    realOf(file)->pMethods->xShmBarrier(realOf(file));
}

int shmUnmap(sqlite3_file* file, int deleteFlag)
{
    return realOf(file)->pMethods->xShmUnmap(realOf(file), deleteFlag);
}

int fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages)
{
    return realOf(file)->pMethods->xFetch(realOf(file), offset, amount, pages);
}

int unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages)
{
    return realOf(file)->pMethods->xUnfetch(realOf(file), offset, pages);
}

// Version 3 promises the shared-memory and memory-mapping methods too, so the underlying layer's
// files must offer them.
const sqlite3_io_methods countedMethods{
    3,
    closeFile,
    readFile,
    writeFile,
    truncateFile,
    syncFile,
    fileSize,
    lockFile,
    unlockFile,
    checkReservedLock,
    fileControl,
    sectorSize,
    deviceCharacteristics,
    shmMap,
    shmLock,
    shmBarrier,
    shmUnmap,
    fetch,
    unfetch,
};

int openFile(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* counted = reinterpret_cast<CountedFile*>(file);
    // The real file starts right behind the wrapper, in the room that countingVfs adds to
    // szOsFile.
    counted->real = reinterpret_cast<sqlite3_file*>(counted + 1);
    // Temporary files may have no name. The prefix also takes in companions: for "a.db",
    // "a.db-journal" and "a.db-wal" count as well.
    counted->counted = name && active && QString::fromUtf8(name).startsWith(active->databasePath());
    const int result = underlying->xOpen(underlying, name, counted->real, flags, outFlags);
    // SQLite closes a file whose pMethods is set even if opening it failed, so this follows what
    // the underlying layer did.
    file->pMethods = counted->real->pMethods ? &countedMethods : nullptr;
    return result;
}

sqlite3_vfs countingVfs()
{
    // The copy keeps the underlying functions for whatever does not concern an open file, such as
    // deleting.
    sqlite3_vfs vfs = *underlying;
    vfs.szOsFile = int(sizeof(CountedFile)) + underlying->szOsFile;
    vfs.pNext = nullptr;
    vfs.zName = "counting-writes";
    vfs.xOpen = openFile;
    return vfs;
}

sqlite3_vfs counting;

} // namespace

FailingWrites::FailingWrites(const QString& databasePath) : _databasePath(databasePath)
{
    if (active)
        throw std::logic_error("one FailingWrites at a time");
    // Must come before the registration below, after which the default layer is the counting one.
    underlying = sqlite3_vfs_find(nullptr);
    counting = countingVfs();
    active = this;
    sqlite3_vfs_register(&counting, 1);
}

FailingWrites::~FailingWrites()
{
    sqlite3_vfs_unregister(&counting);
    sqlite3_vfs_register(underlying, 1);
    active = nullptr;
}

bool FailingWrites::allowWrite(bool grows)
{
    // Read once, so that a heal from another thread cannot fall between the comparisons.
    const int first = _firstFailing;
    // With 5 transactions counted, failFrom(8) leaves the sixth and seventh alone and refuses
    // growth from the eighth on.
    if (first == 0 || _count < first || !grows)
        return true;
    _failed = true;
    return false;
}
