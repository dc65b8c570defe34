#pragma once

namespace bench {

/// Starts a server on loopback with `openSockets` push sockets and stores `moves` moves in duels among their users,
/// played by the app's duel rules and sent as the app sends them; a duel that ends gives way to a new one. Needs a
/// running app for the rules' numbers.
/// Returns the 99th percentile, in milliseconds, of the time from sending a move to its event on the opponent's
/// socket. Throws when a call fails or an event does not arrive.
double pushLatencyMilliseconds(int openSockets = 1000, int moves = 1000);

} // namespace bench
