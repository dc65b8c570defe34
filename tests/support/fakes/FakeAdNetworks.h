#pragma once

#include "platform/ads/AdNetworks.h"

/// A network that answers at once, as the test has told it to.
class FakeAdNetwork : public AdNetwork {
public:
    std::optional<AdError> initializationError;
    std::optional<AdError> showError;
    /// While set, loads stay under way until `finishLoads`.
    bool slow = false;
    QStringList requested;
    QStringList shown;

    void finishLoads()
    {
        for (const Outcome& done : std::exchange(_loads, {}))
            done({});
    }

    void initialize(const AdNetworkSetup&, Outcome done) override { done(initializationError); }
    std::vector<std::pair<QString, QString>> adapterStates() const override { return {}; }
    void openInspector(Outcome closed) override { closed({}); }

    void load(const QString& unitId, Outcome done) override
    {
        requested << unitId;
        _loads.push_back(std::move(done));
        if (!slow)
            finishLoads();
    }

    void show(const QString& unitId, bool, AdShowListener listener) override
    {
        if (showError)
            return listener.failed(*showError);
        shown << unitId;
        listener.closed(false);
    }

private:
    std::vector<Outcome> _loads;
};

/// One fake serves as both networks: the unit ids tell them apart.
class FakeAdNetworks : public AdNetworks, public FakeAdNetwork {
public:
    AdNetwork& admob() override { return *this; }
    AdNetwork& orlan() override { return *this; }
};
