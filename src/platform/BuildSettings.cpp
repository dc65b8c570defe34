#include "platform/BuildSettings.h"

#include "engine/core/Error.h"
#include "engine/scene/Application.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

void flatten(const QJsonObject& object, const QString& prefix, QVariantMap& values)
{
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (member->isObject())
            flatten(member->toObject(), prefix + member.key() + '.', values);
        else
            values[prefix + member.key()] = member->toVariant();
    }
}

QVariantMap parse(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (!document.isObject())
        throw Error(error.error == QJsonParseError::NoError ? "not a JSON object" : error.errorString());
    QVariantMap values;
    flatten(document.object(), {}, values);
    return values;
}

} // namespace

BuildSettings::BuildSettings() : _values(parse(Application::readResource("Configs/build_config.json"))) {}

void BuildSettings::overrideWith(const QByteArray& json)
{
    const QVariantMap overrides = parse(json);
    for (const QString& key : overrides.keys()) {
        if (QJsonValue::fromVariant(overrides[key]).type() != QJsonValue::fromVariant(value(key)).type())
            throw Error("the setting \"" + key + "\" has a value of the wrong type");
    }
    _values.insert(overrides);
}

QVariant BuildSettings::value(const QString& key) const
{
    if (!_values.contains(key))
        throw Error("there is no setting \"" + key + '"');
    return _values[key];
}
