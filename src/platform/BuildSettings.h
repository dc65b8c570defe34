#pragma once

#include "engine/scene/Shared.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

/// What differs between builds: hosts, ports, keys, test mode, back ends. The defaults are the resource
/// Configs/build_config.json. A key is a dotted path into it, such as "server.host".
class BuildSettings : public Shared<BuildSettings> {
public:
    BuildSettings();

    /// Lays a JSON object over the settings, key by key. Throws, changing nothing, when it is malformed, names a key
    /// that does not exist, gives one a value of another type or one that cannot work, such as a negative time-out.
    void overrideWith(const QByteArray& json);

    /// Throws for a key that the defaults lack.
    QVariant value(const QString& key) const;
    QString text(const QString& key) const { return value(key).toString(); }
    int number(const QString& key) const { return value(key).toInt(); }
    bool flag(const QString& key) const { return value(key).toBool(); }
    QStringList texts(const QString& key) const { return value(key).toStringList(); }

private:
    /// Whether the key names a group of settings, such as "server".
    bool isGroup(const QString& key) const;
    /// The plain setting that a longer key lies below, as "server.host" for "server.host.name".
    std::optional<QString> settingAbove(const QString& key) const;

    QVariantMap _values;
};
