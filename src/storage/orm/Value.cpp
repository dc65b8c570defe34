/*
 * Turns lists into one JSON text parameter and makes names usable in SQL statements. Both
 * `toValue` overloads go through one template, which relies on `QJsonArray` accepting each element
 * type.
 */
#include "storage/orm/Value.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace orm {
namespace {

template <class T>
QString jsonArray(const std::vector<T>& values)
{
    QJsonArray array;
    std::ranges::for_each(values, [&](const T& value) { array.append(value); });
    // An empty list becomes `[]`, from which `json_each` yields no rows.
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

} // namespace

Value toValue(const std::vector<QString>& values)
{
    return jsonArray(values);
}

Value toValue(const std::vector<int>& values)
{
    return jsonArray(values);
}

// Inner quotes are doubled on a copy, so `a"b` becomes `"a""b"`.
std::string quoted(const QString& identifier)
{
    return '"' + QString(identifier).replace(u'"', QStringLiteral("\"\"")).toStdString() + '"';
}

} // namespace orm
