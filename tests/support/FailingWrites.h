#pragma once

#include <QString>

#include <atomic>

/// While it lives, SQLite works through a layer that counts the write transactions on one database, and from a chosen
/// one on lets no file of that database grow, as on a disk that has filled up: a write past a file's end fails with
/// "database or disk is full", and one within it succeeds. Files opened before it is made are not affected.
///
///     FailingWrites disk(progressPath);
///     disk.failFrom(disk.count() + 3); // the third write transaction from now, and every later one
class FailingWrites {
public:
    explicit FailingWrites(const QString& databasePath);
    ~FailingWrites();
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

    /// The write transactions begun so far, failed ones included.
    int count() const { return _count; }
    /// From the transaction with this number on, counted as `count` counts, the disk is full.
    void failFrom(int number) { _firstFailing = number; }
    /// The disk has room again.
    void heal() { _firstFailing = 0; }
    /// Whether any write has failed.
    bool hasFailed() const { return _failed; }

    // For the file layer.
    const QString& databasePath() const { return _databasePath; }
    void beginTransaction() { ++_count; }
    /// Whether a write that does or does not make a file longer succeeds.
    bool allowWrite(bool grows);

private:
    QString _databasePath;
    std::atomic<int> _count = 0;
    std::atomic<int> _firstFailing = 0;
    std::atomic<bool> _failed = false;
};
