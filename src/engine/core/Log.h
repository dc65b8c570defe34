#pragma once

#include "engine/core/Format.h"

#include <functional>

enum class LogType { Log, Warning, Error, Assert, Exception };

QString toText(LogType type);

/// The log pipeline. Any thread may write to it. Messages take the placeholders of `formatText`.
namespace Log {

using Handler = std::function<void(LogType, const QString&)>;

/// Puts `handler` in front and returns the one it replaces; the first one writes to standard error.
Handler setHandler(Handler handler);
void write(LogType type, const QString& message);

template <class... Values>
void info(const QString& pattern, const Values&... values)
{
    write(LogType::Log, formatText(pattern, values...));
}

template <class... Values>
void warning(const QString& pattern, const Values&... values)
{
    write(LogType::Warning, formatText(pattern, values...));
}

/// Something outside the program went wrong.
template <class... Values>
void error(const QString& pattern, const Values&... values)
{
    write(LogType::Error, formatText(pattern, values...));
}

/// The call stack of the caller, one frame a line, innermost first.
QString stackTrace();

/// The program itself is at fault (a missing string, sprite or control): the message, " stack: " and the stack.
/// Fails any test that sees it.
template <class... Values>
void fault(const QString& pattern, const Values&... values)
{
    write(LogType::Assert, formatText(pattern, values...) + " stack: " + stackTrace());
}

/// An exception that nobody expected. Fails any test that sees it.
void exception(const std::exception& error);

/// Runs `action`; an exception from it is logged and goes no further.
void contain(const std::function<void()>& action);

} // namespace Log
