#pragma once

#include <QString>
#include <QStringList>

#include <iostream>

namespace content {

/// A line of a source file, counted from 1.
struct Location {
    QString file;
    int line = 1;

    QString toString() const { return file + ':' + QString::number(line); }
};

/// Collects the broken rules, so that one run tells a writer about all of them.
class Problems {
public:
    void add(const Location& where, const QString& message) { _messages << where.toString() + ": " + message; }

    bool empty() const { return _messages.isEmpty(); }
    const QStringList& messages() const { return _messages; }

    void print() const
    {
        for (const QString& message : _messages)
            std::cerr << message.toStdString() << '\n';
    }

private:
    QStringList _messages;
};

} // namespace content
