/*
 * Formats server errors, checks emails and passwords with simple tests and cuts text between
 * anchors. The functions keep no state between calls.
 */
#include "app/base/QuorvinExtensions.h"

#include "app/base/Utils.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <QRegularExpression>

namespace Quorvin::QuorvinExtensions {

QString ParseServerError(const ServerError& e)
{
    return formatText("\nCode:{0}\nName:{1}\nMessage:{2}\nStatus:{3}\nType:{4}", e.Code, e.Name, e.Message, e.Status,
                      e.Type);
}

bool IsEmailValid(const QString& email)
{
    // Asks only that both characters occur, in any place and order, so "a.b@c" passes.
    return email.contains('@') && email.contains('.');
}

bool IsPasswordValid(const QString& password)
{
    constexpr int shortest = 6;
    // All three rules are evaluated before the log line, so it shows each result and not just the
    // first failure. The password itself is not logged.
    const bool longEnough = password.size() >= shortest;
    const bool hasLetter = password.contains(QRegularExpression("[a-z]|[A-Z]"));
    const bool hasDigit = password.contains(QRegularExpression("[0-9]"));
    Log::info("IsPasswordValid | validLenght: {0} | containsLetters: {1} | containsNumbers: {2}", longEnough, hasLetter,
              hasDigit);
    return longEnough && hasLetter && hasDigit;
}

bool IsNotSpecChar(QChar c)
{
    return !QLatin1String("-' ,.\n()").contains(c);
}

QString SubstringSafe(const QString& value, int length)
{
    // `left` returns the whole text when the length is negative or beyond the end, so no length is
    // out of range.
    return value.left(length);
}

QString Substring(const QString& text, const QString& from, const QString& until, Qt::CaseSensitivity comparison)
{
    const qsizetype anchor = from.isEmpty() ? 0 : text.indexOf(from, 0, comparison);
    if (anchor < 0)
        throw Error("from: Failed to find an instance of the first anchor");
    // The search for `until` starts after `from`: in "a[b]c" with "[" and "]", the start is 2, the
    // end is 3 and the result is "b".
    const qsizetype start = anchor + from.size();
    const qsizetype end = until.isEmpty() ? text.size() : text.indexOf(until, start, comparison);
    if (end < 0)
        throw Error("until: Failed to find an instance of the last anchor");
    return text.mid(start, end - start);
}

QString MD5(const QString& s)
{
    return Utils::CalculateMD5Hash(s);
}

} // namespace Quorvin::QuorvinExtensions

QString MyExtentions::CommonUtil::ListToString(const std::vector<int>& list)
{
    QStringList texts;
    for (const int item : list)
        texts << QString::number(item);
    return texts.join(", ");
}
