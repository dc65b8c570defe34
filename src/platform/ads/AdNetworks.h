#pragma once

#include "engine/scene/Shared.h"
#include "platform/ads/AdNetwork.h"

/// The two networks that the app can show ads from.
class AdNetworks : public Shared<AdNetworks> {
public:
    static std::shared_ptr<AdNetworks> create();
    virtual ~AdNetworks() = default;

    virtual AdNetwork& admob() = 0;
    virtual AdNetwork& orlan() = 0;
};
