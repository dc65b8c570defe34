#pragma once

#include <QString>

/// The progress file (`questionsDB`), the content file (`Questions`) and their temporary companions.
enum class DatabaseType {
    questionsDB_Main = 0,
    questionsDB_Migration = 1,
    questionsDB_Sync = 2,
    Questions_Main = 3,
    Questions_Migration = 4,
    Questions_Sync = 5,
};

enum class PathType {
    /// The app's writable folder.
    Root = 0,
    /// The read-only folder of the shipped files.
    StreamingAssets = 1,
};

/// Where the database files are, and how they are copied so that none is ever left half written.
namespace DatabaseFiles {

constexpr auto StringsFile = "Lines.db3";
constexpr auto MapFile = "map_config.db3";
constexpr auto RemindersFile = "push_config.db3";

/// Empty for a value that names no file.
QString fileName(DatabaseType type);
QString path(const QString& fileName, PathType folder);

/// Both write under a temporary name and rename, so the target is either as it was or complete. A failure is logged.
[[nodiscard]] bool write(const QString& targetPath, const QByteArray& bytes);
[[nodiscard]] bool copy(const QString& sourcePath, const QString& targetPath);

/// Copies a shipped file into the writable folder when the copy there is missing or `outdated`, and answers whether
/// it did. After a failure, an outdated copy stays in use.
bool renew(const QString& fileName, bool outdated);

/// The file in which SQLite keeps what it needs to undo an interrupted transaction.
QString journalOf(const QString& databasePath);
/// Deletes a database together with its journal, which would otherwise be applied to the next file of that name.
void remove(const QString& databasePath);

} // namespace DatabaseFiles
