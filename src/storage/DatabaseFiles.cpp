#include "storage/DatabaseFiles.h"
#include "app/base/Utils.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "storage/orm/Connection.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <optional>

namespace DatabaseFiles {

QString fileName(DatabaseType type)
{
    constexpr std::array Names{"questionsDB.db3", "questionsDB_Migration.db3", "questionsDB_Sync.db3",
                               "Questions.db3",   "Questions_Migration.db3",   "Questions_Sync.db3"};
    const auto index = static_cast<size_t>(type);
    return index < Names.size() ? Names[index] : QString();
}

QString path(const QString& fileName, PathType folder)
{
    const QString directory = folder == PathType::Root ? Application::dataFolder() : Application::shippedFolder();
    return fileName.isEmpty() ? directory : directory + '/' + fileName;
}

bool write(const QString& targetPath, const QByteArray& bytes)
{
    QSaveFile target(targetPath);
    if (target.open(QIODevice::WriteOnly) && target.write(bytes) == bytes.size() && target.flush() && target.commit())
        return true;
    Log::error("DatabaseFiles | Cannot write {0}: {1}", targetPath, target.errorString());
    return false;
}

bool copy(const QString& sourcePath, const QString& targetPath)
{
    try {
        if (QFileInfo(sourcePath).size() == 0)
            throw Error("Cannot read " + sourcePath + ": it is missing or empty");
        // A journal left beside the target belongs to the file that was there, and SQLite would apply it to the copy.
        if (const QString journal = journalOf(targetPath); QFile::exists(journal) && !QFile::remove(journal))
            throw Error("Cannot remove " + journal);
        Utils::copyFile(sourcePath, targetPath);
        return true;
    } catch (const std::exception& error) {
        Log::error("DatabaseFiles | {0}", error);
        return false;
    }
}

std::optional<int> stampOf(const QString& databasePath)
{
    try {
        // Writable, so that a journal left by a crash is rolled back before the header is read.
        orm::Connection conn(databasePath, orm::OpenMode::ReadWrite);
        return conn.scalar<int>("PRAGMA user_version");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Renewal renew(const QString& fileName, std::initializer_list<const char*> tables)
{
    const QString copyPath = path(fileName, PathType::Root);
    const QString shippedPath = path(fileName, PathType::StreamingAssets);
    const bool present = QFileInfo(copyPath).size() > 0;
    const std::optional<int> copyStamp = present ? stampOf(copyPath) : std::nullopt;
    const std::optional<int> shippedStamp = present ? stampOf(shippedPath) : std::nullopt;
    const bool outdated = copyStamp && shippedStamp && *copyStamp != *shippedStamp;
    if (outdated)
        Log::info("DatabaseFiles | {0} is renewed: the shipped file has changed", copyPath);
    // A copy from another build differs from the file shipped now by right: it is copied over, not set aside.
    if (present && !outdated) {
        const QString damage = damageOf(copyPath, tables, shippedPath);
        if (damage.isEmpty())
            return {.copied = false, .path = copyPath};
        try {
            Log::error("DatabaseFiles | {0} is unusable and was set aside as {1} | {2}", copyPath, setAside(copyPath),
                       damage);
        } catch (const std::exception& error) {
            Log::error("DatabaseFiles | {0} is unusable and is replaced | {1} | {2}", copyPath, damage, error);
        }
    }
    if (copy(shippedPath, copyPath))
        return {.copied = true, .outdated = outdated, .path = copyPath};
    // An earlier version's copy still serves when it has all that the shipped file has.
    if (present && outdated && damageOf(copyPath, tables, shippedPath).isEmpty())
        return {.copied = false, .path = copyPath};
    Log::error("DatabaseFiles | no copy of {0} could be made, and the shipped file is read in its place", fileName);
    return {.copied = false, .path = shippedPath, .shipped = true};
}

namespace {

/// How the copy differs from the file it was copied from; empty when it has all of that file's tables and columns, and
/// at least as many rows in each.
QString differenceFrom(orm::Connection& copy, orm::Connection& shipped)
{
    const auto tables =
        shipped.query<QString>("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'");
    for (const QString& table : tables) {
        const std::vector<QString> columns = copy.columnNames(table);
        if (columns.empty())
            return "it has no table " + table;
        for (const QString& column : shipped.columnNames(table)) {
            if (std::ranges::find(columns, column) == columns.end())
                return "its table " + table + " has no column " + column;
        }
        // Nothing removes what was shipped, so a copy with fewer rows has lost some.
        const std::string count = "SELECT COUNT(*) FROM " + orm::quoted(table);
        if (const qint64 rows = copy.scalar<qint64>(count), shippedRows = shipped.scalar<qint64>(count);
            rows < shippedRows)
            return formatText("its table {0} has {1} of the {2} rows shipped", table, rows, shippedRows);
    }
    return {};
}

} // namespace

QString damageOf(const QString& databasePath, std::initializer_list<const char*> tables, const QString& shippedPath)
{
    try {
        // Writable, so that a journal left by a crash is rolled back, as the file's owner would.
        orm::Connection conn(databasePath, orm::OpenMode::ReadWrite);
        if (const auto verdict = conn.scalar<QString>("PRAGMA quick_check(1)"); verdict != u"ok")
            return verdict;
        for (const char* table : tables) {
            if (!conn.hasTable(table))
                return QString("it has no table ") + table;
        }
        if (shippedPath.isEmpty())
            return {};
        std::optional<orm::Connection> shipped;
        try {
            shipped.emplace(shippedPath, orm::OpenMode::ReadOnly);
        } catch (const std::exception& error) {
            // Without the shipped file there is nothing to compare with, nor to copy afresh.
            Log::error("DatabaseFiles | {0} cannot be read | {1}", shippedPath, error);
            return {};
        }
        return differenceFrom(conn, *shipped);
    } catch (const std::exception& error) {
        return error.what();
    }
}

QString setAside(const QString& databasePath)
{
    QString asidePath;
    for (int number = 1; asidePath.isEmpty() || QFile::exists(asidePath) || QFile::exists(journalOf(asidePath));
         ++number) {
        asidePath = databasePath + ".unreadable-" + QString::number(number);
        // A journal without its file is what a kill between the two moves below leaves; it belongs to nothing kept.
        if (!QFile::exists(asidePath) && QFile::exists(journalOf(asidePath)))
            QFile::remove(journalOf(asidePath));
    }
    const QString journal = journalOf(databasePath);
    if (QFile::exists(journal) && !QFile::rename(journal, journalOf(asidePath)))
        throw Error("Cannot move " + journal + " to " + journalOf(asidePath));
    if (!QFile::rename(databasePath, asidePath))
        throw Error("Cannot move " + databasePath + " to " + asidePath);
    return asidePath;
}

FolderTrouble troubleOfDataFolder()
{
    const QString folder = path({}, PathType::Root);
    const QString progressPath = path(fileName(DatabaseType::questionsDB_Main), PathType::Root);
    if (const QFileInfo link(progressPath); link.isSymLink() && !link.exists())
        return FolderTrouble::ProgressLinkBroken;
    // Permissions do not hold a privileged user back, nor tell of a file on a read-only mount: only opening it does.
    if (QFile progress(progressPath); progress.exists() && !progress.open(QIODevice::ReadWrite))
        return FolderTrouble::ProgressReadOnly;
    qint64 needed = 0;
    for (const QFileInfo& file : QDir(path({}, PathType::StreamingAssets)).entryInfoList({"*.db3"}, QDir::Files))
        needed += file.size();
    if (const QStorageInfo storage(folder); storage.isValid() && storage.bytesAvailable() < needed)
        return FolderTrouble::NoSpace;
    if (QTemporaryFile probe(folder + "/probe-XXXXXX"); !probe.open())
        return FolderTrouble::ReadOnly;
    return FolderTrouble::None;
}

QString journalOf(const QString& databasePath)
{
    return databasePath + "-journal";
}

void remove(const QString& databasePath)
{
    QFile::remove(databasePath);
    QFile::remove(journalOf(databasePath));
}

} // namespace DatabaseFiles
