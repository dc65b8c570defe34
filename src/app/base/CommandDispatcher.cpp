/*
 * Keeps handlers by event name, each with its owner's lifetime and an id that `Unbind` matches.
 * `Bind` also clears entries of that name whose owner has ended, and a send skips them.
 */
#include "app/base/CommandDispatcher.h"

#include "engine/scene/Shared.h"

#include <map>
#include <vector>

namespace CommandDispatcher {
namespace {

struct Connection {
    int id;
    Lifetime owner;
    Handler action;
};

struct Bus : Shared<Bus> {
    std::map<QString, std::vector<Connection>> connections;
    // Ids start at 1, so a default `CommandBind` with id 0 matches nothing.
    int lastId = 0;
};

} // namespace

CommandBind Bind(const QString& eventName, const Owner* owner, Handler action)
{
    Bus& bus = Bus::instance();
    auto& list = bus.connections[eventName];
    std::erase_if(list, [](const Connection& connection) { return !connection.owner; });
    list.push_back({++bus.lastId, owner->lifetime(), std::move(action)});
    return {eventName, bus.lastId};
}

void Unbind(const CommandBind& bind)
{
    std::erase_if(Bus::instance().connections[bind.eventName],
                  [&](const Connection& connection) { return connection.id == bind.id; });
}

void SendEvent(const Command& cmd)
{
    // Goes over a copy, since a handler may bind or unbind under the same name and change the
    // stored list.
    for (const Connection& connection : std::vector(Bus::instance().connections[cmd.eventName])) {
        if (connection.owner)
            connection.action(cmd);
    }
}

void SendEvent(const QString& cmd)
{
    SendEvent(Command(cmd));
}

} // namespace CommandDispatcher
