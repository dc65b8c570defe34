#include "storage/DatabaseFiles.h"
#include "app/base/Utils.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"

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

bool renew(const QString& fileName, bool outdated)
{
    const QString copyPath = path(fileName, PathType::Root);
    if (!outdated && QFileInfo(copyPath).size() > 0)
        return false;
    return copy(path(fileName, PathType::StreamingAssets), copyPath);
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
