#pragma once

#include <QString>
#include <QStringList>

/// A small key-value store beside the databases. Changes reach the disk at the end of the frame.
namespace Preferences {

QString getString(const QString& key, const QString& fallback = {});
int getInt(const QString& key, int fallback = 0);
bool hasKey(const QString& key);
QStringList keys();
void setString(const QString& key, const QString& value);
void setInt(const QString& key, int value);
void deleteKey(const QString& key);
void deleteAll();
/// Writes any change now. The file is replaced whole or not at all.
void save();

} // namespace Preferences
