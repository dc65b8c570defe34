#pragma once

#include <memory>

/// Makes a `Fake` the current scene's instance of the service that it derives from.
template <class Fake>
std::shared_ptr<Fake> provideFake()
{
    auto fake = std::make_shared<Fake>();
    Fake::provide(fake);
    return fake;
}
