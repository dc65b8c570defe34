#include "engine/core/Log.h"

#include <cxxabi.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

QString toText(LogType type)
{
    static constexpr const char* names[] = {"Log", "Warning", "Error", "Assert", "Exception"};
    return names[int(type)];
}

namespace Log {
namespace {

void writeToTerminal(LogType type, const QString& message)
{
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
    const std::lock_guard lock(mutex);
    current(type, message);
}

void exception(const std::exception& error)
{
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
