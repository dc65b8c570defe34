#pragma once

#include "app/base/ServerError.h"

#include <QString>
#include <QStringList>

/// Text checks and cuts shared by the account flows and the translator.
namespace Quorvin::QuorvinExtensions {

/// The five lines with which every account-server failure is logged.
QString ParseServerError(const ServerError& e);
bool IsEmailValid(const QString& email);
/// Six characters or more, with a Latin letter and a digit.
bool IsPasswordValid(const QString& password);
/// False for the punctuation and blanks that are trimmed off a word.
bool IsNotSpecChar(QChar c);
QString SubstringSafe(const QString& value, int length);
/// The text between `from` and the next `until`; an empty anchor means that end. Throws when one is not found.
QString Substring(const QString& text, const QString& from, const QString& until,
                  Qt::CaseSensitivity comparison = Qt::CaseSensitive);
QString MD5(const QString& s);

} // namespace Quorvin::QuorvinExtensions

namespace MyExtentions::CommonUtil {

QString ListToString(const std::vector<int>& list);

} // namespace MyExtentions::CommonUtil
