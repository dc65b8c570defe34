#pragma once

#include "ui/popups/OldLoader.h"

/// Shows the loader now, and yields a callback for a server call that hides it again and then runs `reply`.
template <class Reply>
auto behindLoader(Reply reply)
{
    return [loader = OldLoader::showLoader(), reply = std::move(reply)](const auto&... outcome) {
        OldLoader::hide(loader);
        reply(outcome...);
    };
}
