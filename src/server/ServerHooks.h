#pragma once

/// Gives the lower layers what they need of the server's client: reports, the region and the scrambler.
void fillServerHooks();
