#pragma once

#include "engine/scene/Owner.h"

#include <QString>

#include <functional>
#include <memory>

/// One raised command.
struct Command {
    explicit Command(QString eventName) : eventName(std::move(eventName)) {}
    virtual ~Command() = default;

    QString eventName;
};

/// A command that names a lesson, an exam or a page.
struct CommandInt : Command {
    CommandInt(QString eventName, int value) : Command(std::move(eventName)), value(value) {}

    int value;
};

/// The handle by which a handler is unbound. An empty one is harmless.
struct CommandBind {
    QString eventName;
    int id = 0;
};

/// The event bus. A send calls the handlers at once, in the order they were bound. Main thread only.
namespace CommandDispatcher {

using Handler = std::function<void(const Command&)>;

/// The binding ends with `owner` at the latest.
CommandBind Bind(const QString& eventName, const Owner* owner, Handler action);
void Unbind(const CommandBind& bind);
/// Calls those bound when the send began. An exception from one ends the send and reaches the sender.
void SendEvent(const Command& cmd);
void SendEvent(const QString& cmd);

} // namespace CommandDispatcher
