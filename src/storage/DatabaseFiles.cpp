#include "storage/DatabaseFiles.h"
#include "app/base/Utils.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "storage/orm/Connection.h"

#include <QFileInfo>
#include <QSaveFile>

#include <array>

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
        Utils::copyFile(sourcePath, targetPath);
        return true;
    } catch (const std::exception& error) {
        Log::error("DatabaseFiles | {0}", error);
        return false;
    }
}

bool renew(const QString& fileName, bool outdated, std::initializer_list<const char*> tables)
{
    const QString copyPath = path(fileName, PathType::Root);
    if (!outdated && QFileInfo(copyPath).size() > 0) {
        const QString damage = damageOf(copyPath, tables);
        if (damage.isEmpty())
            return false;
        try {
            Log::error("DatabaseFiles | {0} is unusable and was set aside as {1} | {2}", copyPath, setAside(copyPath),
                       damage);
        } catch (const std::exception& error) {
            Log::error("DatabaseFiles | {0} is unusable and is replaced | {1} | {2}", copyPath, damage, error);
        }
    }
    return copy(path(fileName, PathType::StreamingAssets), copyPath);
}

QString damageOf(const QString& databasePath, std::initializer_list<const char*> tables)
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
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

QString setAside(const QString& databasePath)
{
    QString asidePath;
    for (int number = 1; asidePath.isEmpty() || QFile::exists(asidePath); ++number)
        asidePath = databasePath + ".unreadable-" + QString::number(number);
    if (!QFile::rename(databasePath, asidePath))
        throw Error("Cannot move " + databasePath + " to " + asidePath);
    QFile::rename(journalOf(databasePath), journalOf(asidePath));
    return asidePath;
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
