#pragma once

#include <QByteArrayList>

/// Cuts a stream of JSON objects, which carries no lengths or separators, into whole objects by their braces.
/// Whatever stands between two objects is skipped.
class MessageFramer {
public:
    /// Far more than an honest message, which has at most 1,024 bytes.
    static constexpr int sizeLimit = 16 * 1024;

    /// Yields the objects that these bytes complete.
    QByteArrayList feed(const QByteArray& bytes);
    bool isInsideMessage() const { return _depth > 0; }
    /// An object outgrew the limit. Where the next one begins cannot be known, so nothing more is yielded.
    bool hasOverflowed() const { return _message.size() > sizeLimit; }

private:
    void follow(char byte);

    QByteArray _message;
    int _depth = 0;
    bool _inString = false;
    bool _escaped = false;
};
