/*
 * Keeps string and integer settings in one JSON object in memory, mirrored to a file in the data
 * folder. The free functions share a per-scene `Store` that reads the file on first use. Setters
 * alter memory and raise `changed`; `save`, called by `Scene::finishFrame` and by the destructor,
 * writes only if that flag is up.
 */
#include "engine/scene/Preferences.h"

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Shared.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace Preferences {
namespace {

struct Store : Shared<Store> {
    Store()
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            values = QJsonDocument::fromJson(file.readAll()).object();
    }

    ~Store() { save(); }

    void set(const QString& key, const QJsonValue& value)
    {
        // Setting the value already held, say 5 over 5, leaves the flag alone and so costs no disk
        // write.
        changed = changed || values.value(key) != value;
        values.insert(key, value);
    }

    void save()
    {
        if (!std::exchange(changed, false))
            return;
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(values).toJson()) < 0 || !file.flush() ||
            !file.commit())
            Log::error("Preferences | save | {0}", file.errorString());
    }

    const QString path = Application::dataFolder() + "/preferences.json";
    QJsonObject values;
    bool changed = false;
};

} // namespace

QString getString(const QString& key, const QString& fallback)
{
    return Store::instance().values.value(key).toString(fallback);
}

int getInt(const QString& key, int fallback)
{
    return Store::instance().values.value(key).toInt(fallback);
}

bool hasKey(const QString& key)
{
    return Store::instance().values.contains(key);
}

QStringList keys()
{
    return Store::instance().values.keys();
}

void setString(const QString& key, const QString& value)
{
    Store::instance().set(key, value);
}

void setInt(const QString& key, int value)
{
    Store::instance().set(key, value);
}

void deleteKey(const QString& key)
{
    // Inserting `Undefined` into a `QJsonObject` removes the key. An absent key already reads as
    // `Undefined`, so deleting it doesn't count as a change.
    Store::instance().set(key, QJsonValue::Undefined);
}

void deleteAll()
{
    for (const QString& key : keys())
        deleteKey(key);
}

void save()
{
    // Asks for an existing store only, so a frame that uses no preferences doesn't load the file.
    if (Store* store = Store::existingInstance())
        store->save();
}

} // namespace Preferences
