/*
 * Follows the stream byte by byte and keeps its place between calls, so an object may arrive in
 * pieces.
 */
#include "duels/socket/MessageFramer.h"

#include <utility>

QByteArrayList MessageFramer::feed(const QByteArray& bytes)
{
    QByteArrayList messages;
    for (const char byte : bytes) {
        if (hasOverflowed())
            break;
        if (!isInsideMessage() && byte != '{')
            continue;
        _message.append(byte);
        follow(byte);
        if (!isInsideMessage())
            messages.append(std::exchange(_message, {}));
    }
    return messages;
}

// Braces within a string do not count, nor does a quote after a backslash end one, so the escape
// must be tested first.
void MessageFramer::follow(char byte)
{
    if (_escaped)
        _escaped = false;
    else if (byte == '"')
        _inString = !_inString;
    else if (_inString)
        _escaped = byte == '\\';
    else if (byte == '{')
        ++_depth;
    else if (byte == '}')
        --_depth;
}
