#pragma once

#include <QByteArray>
#include <QString>

/// The scrambling in which a server may send a number: a repeating-key XOR under Base64. It hides nothing from anyone
/// who cares. Key and marker are build settings; everything here throws while the key is not set.
namespace Crypt {

/// Throws unless the text is Base64 of a scrambled decimal number and a marker, whose letters are not checked.
qint64 DecodeL(const QString& text);
QString Decode(const QString& text);

QString EncodeL(qint64 value);
QString Encode(const QString& text);
/// Scrambles and unscrambles alike.
QByteArray Encode(QByteArray bytes, const QByteArray& key);

} // namespace Crypt
