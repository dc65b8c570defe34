#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace bench {

/// How much a crowded server is asked of.
struct Crowd {
    int players = 1'000'000;
    /// Ranking calls timed one after another, and honest calls timed while others ask for rankings.
    int timedCalls = 500;
    /// How long the clients of the mixed load call.
    double mixedSeconds = 3;
};

/// Lets `program` make its tables in a new folder, fills them straight with `crowd.players` players as a busy server
/// would hold them, and then, with the program serving that folder, times its ranking calls one by one, an honest cheap
/// call while 4 connections from another address ask for rankings back to back, and counts the signed calls a second
/// that 8 clients get answered with rankings and writes mixed. Throws when a call fails.
nlohmann::ordered_json crowdedServerFigures(const std::string& program, const Crowd& crowd);

} // namespace bench
