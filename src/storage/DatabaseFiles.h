#pragma once

#include <QString>

#include <initializer_list>
#include <optional>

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

/// What `renew` found and did.
struct Renewal {
    /// A fresh copy was made, so its owner records the version it came with.
    bool copied = false;
    /// The copy there came from another build, and the fresh one takes its place.
    bool outdated = false;
    /// The file to open: the copy, or the shipped file itself when no sound copy could be made. The shipped file is
    /// only ever opened read-only.
    QString path;
    bool shipped = false;
};

/// Copies a shipped file into the writable folder when the copy there is missing, outdated or unusable. A copy is
/// outdated when its stamp, which the content builder derives from the file's content, differs from the shipped
/// file's: it comes from another build, and is copied over as it is, since that build's file differs by right. An
/// unusable copy is one that SQLite cannot read whole, that lacks one of `tables`, or that lacks a table or column of
/// the shipped file or some of its rows; it is set aside, not deleted. After a failed copy, an outdated copy that has
/// all the shipped file has stays in use; without a sound copy the shipped file is read in its place.
Renewal renew(const QString& fileName, std::initializer_list<const char*> tables);

/// The stamp of a shipped file or of its copy; empty when the file cannot be read.
std::optional<int> stampOf(const QString& databasePath);

/// Why SQLite cannot read the whole file, which of `tables` it lacks, or how it differs from `shippedPath` (when that
/// can be read); empty when the file is sound.
QString damageOf(const QString& databasePath, std::initializer_list<const char*> tables,
                 const QString& shippedPath = {});
/// Moves a file that cannot be used, with its journal, to a free name beside it, where it stays for whoever wants to
/// look into it. The journal goes first, so that none is ever left for the next file of that name. Yields that name.
/// Throws when the file cannot be moved.
QString setAside(const QString& databasePath);

/// What keeps the writable folder from taking copies of the shipped files, or the progress file from being written.
enum class FolderTrouble { None, NoSpace, ReadOnly, ProgressReadOnly, ProgressLinkBroken };
/// A progress file that is a link to nothing or cannot be written, less free space than the shipped files take, or a
/// folder in which no file can be made.
FolderTrouble troubleOfDataFolder();

/// The file in which SQLite keeps what it needs to undo an interrupted transaction.
QString journalOf(const QString& databasePath);
/// Deletes a database together with its journal, which would otherwise be applied to the next file of that name.
void remove(const QString& databasePath);

} // namespace DatabaseFiles
