/*
 * Creates folders and files for their owner alone: a file's permissions are set before its content
 * is written, and it gets its final name only once every step before has succeeded.
 */
#include "backend/store/PrivateFiles.h"

#include <QSaveFile>

namespace backend {

void makePrivateFolder(const std::filesystem::path& folder)
{
    // False for a folder that was already there, so its permissions stay.
    if (std::filesystem::create_directories(folder))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

void writePrivateFile(const std::filesystem::path& file, std::string_view content)
{
    QSaveFile output(QString::fromStdString(file.string()));
    const bool written =
        output.open(QIODevice::WriteOnly) && output.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
        output.write(content.data(), std::ssize(content)) == std::ssize(content) && output.flush() && output.commit();
    if (!written)
        throw std::runtime_error("Cannot write " + file.string() + ": " + output.errorString().toStdString());
}

} // namespace backend
