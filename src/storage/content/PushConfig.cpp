/*
 * Reads the reminder table through one read-only connection, whose file DatabasePath() renews
 * before the constructor opens it.
 */
#include "storage/content/PushConfig.h"

#include "app/base/Utils.h"
#include "engine/scene/Application.h"
#include "storage/DBBehaviour.h"
#include "storage/DatabaseFiles.h"
#include "storage/orm/Connection.h"

PushConfig::PushConfig() : conn(std::make_unique<orm::Connection>(DatabasePath(), orm::OpenMode::ReadOnly)) {}

PushConfig::~PushConfig() = default;

std::vector<PushesEngTable> PushConfig::getAllPushesParam() const
{
    return conn->all<PushesEngTable>();
}

QString PushConfig::DatabasePath()
{
    const DatabaseFiles::Renewal renewal =
        DatabaseFiles::renew(DatabaseFiles::RemindersFile, {PushesEngTable::table().name()});
    // Without a new copy the stored version must stay, as it tells which app version made the
    // file.
    if (renewal.copied)
        sw().setPushVersion(Application::version());
    return renewal.path;
}
