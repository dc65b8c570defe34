/*
 * Sends messages to one replaceable handler and builds the texts for faults and exceptions.
 * Everything logged goes through write, which holds the lock while the handler runs; contain
 * passes what it catches to exception, which names the type and writes it.
 */
#include "engine/core/Log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <QStringList>

#include <cstdio>
#include <iterator>
#include <memory>
#include <mutex>
#include <utility>

QString toText(LogType type)
{
    // In the order of LogType, whose values are the indices.
    static constexpr const char* names[] = {"Log", "Warning", "Error", "Assert", "Exception"};
    return names[int(type)];
}

namespace Log {
namespace {

void writeToTerminal(LogType type, const QString& message)
{
    // The environment is read at the first message only; without the variable, plain Log messages
    // are not printed.
    static const bool verbose = qEnvironmentVariableIsSet("TARVELO_VERBOSE");
    if (verbose || type != LogType::Log)
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(toText(type)), qUtf8Printable(message));
}

// Held during the call, so that a handler is never in use once it has been replaced.
std::recursive_mutex mutex;
Handler current = writeToTerminal;

} // namespace

Handler setHandler(Handler handler)
{
    const std::lock_guard lock(mutex);
    return std::exchange(current, std::move(handler));
}

void write(LogType type, const QString& message)
{
    // The mutex is recursive, so a handler may itself log on the same thread. On other threads,
    // writers and setHandler wait until it returns.
    const std::lock_guard lock(mutex);
    current(type, message);
}

QString stackTrace()
{
    void* frames[48];
    const int count = backtrace(frames, std::size(frames));
    // backtrace_symbols returns one block, so freeing the array frees its strings too. If it
    // returns null, the trace is empty.
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    QStringList lines;
    // The first frame is this function.
    for (int i = 1; symbols && i < count; ++i) {
        // "binary(mangled+0x1f) [0x...]": the name is shown demangled where the binary exports it.
        QString line = QString::fromLocal8Bit(symbols.get()[i]);
        const qsizetype open = line.indexOf('('), plus = line.indexOf('+', open);
        // In "app(_Z3foov+0x1f)" the name lies between the bracket and the plus. "app(+0x1f)" has
        // none and stays as it is, as does a name that cannot be demangled.
        if (open >= 0 && plus > open + 1) {
            const QByteArray mangled = line.mid(open + 1, plus - open - 1).toLatin1();
            const std::unique_ptr<char, decltype(&std::free)> name(
                abi::__cxa_demangle(mangled.constData(), nullptr, nullptr, nullptr), &std::free);
            if (name)
                line.replace(open + 1, plus - open - 1, QString::fromUtf8(name.get()));
        }
        lines << line;
    }
    return lines.join('\n');
}

void exception(const std::exception& error)
{
    // typeid through the reference gives the type that was thrown, not std::exception.
    const std::unique_ptr<char, decltype(&std::free)> type(
        abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, nullptr), &std::free);
    write(LogType::Exception, formatText("{0}: {1}", type.get(), error));
}

void contain(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        exception(error);
    }
}

} // namespace Log
