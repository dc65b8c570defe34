/*
 * Provides both ad networks as simulations that answer after a short delay and show a page in
 * place of an ad. A network has to be initialised, then load a unit, then show it; each step
 * checks what the one before left in the flag and the set of loaded units. Showing hands the
 * listener to the test page, which reports the rest.
 */
#include "platform/ads/AdNetworks.h"

#include "engine/scene/Owner.h"
#include "platform/BuildSettings.h"
#include "platform/ads/TestAd.h"

#include <QSet>

namespace {

constexpr double answerSeconds = 0.5;

const AdError notAvailable{1, "NOT_AVAILABLE", "There are only test ads here, and test mode is off"};
const AdError notInitialized{2, "NOT_INITIALIZED", "The network has not been initialised"};
const AdError notLoaded{3, "NOT_READY", "The ad has not been loaded"};

/// Stands in for a mobile network, which the desktop lacks: in test mode it serves a test ad for every unit.
class TestAdNetwork : public AdNetwork, private Owner {
public:
    explicit TestAdNetwork(QString name) : _name(std::move(name)) {}

    void initialize(const AdNetworkSetup&, Outcome done) override
    {
        callAfter(answerSeconds, [this, done] {
            // Test mode is read at this moment, so a later change takes effect with the next
            // initialisation. When it is off, loading goes on failing with notInitialized.
            _initialized = BuildSettings::instance().flag("testMode");
            done(_initialized ? std::nullopt : std::optional(notAvailable));
        });
    }

    std::vector<std::pair<QString, QString>> adapterStates() const override
    {
        return {{"Test ads", _initialized ? "Ready" : "NotReady"}};
    }

    void load(const QString& unitId, Outcome done) override
    {
        callAfter(answerSeconds, [this, unitId, done] {
            // Tested when the wait is over and not at the call, so a load requested while
            // initialisation is pending can still succeed.
            if (!_initialized)
                return done(notInitialized);
            _loaded << unitId;
            done({});
        });
    }

    void show(const QString& unitId, bool rewarded, AdShowListener listener) override
    {
        // Taking the unit out of the set allows one showing per load. Loading a unit twice before
        // showing it still counts once.
        if (!_loaded.remove(unitId))
            return listener.failed(notLoaded);
        TestAd::open("Test ad", _name + '\n' + unitId, std::move(listener))->play(rewarded);
    }

    void openInspector(Outcome closed) override
    {
        if (!_initialized)
            return closed(notInitialized);
        QStringList units = _loaded.values();
        // A QSet has no dependable order; sorting keeps the list steady between openings.
        units.sort();
        TestAd::open("Ad inspector", _name + " has loaded:\n" + units.join('\n'),
                     {.happened = [](AdMoment) {}, .closed = [closed](bool) { closed({}); }});
    }

private:
    QString _name;
    bool _initialized = false;
    QSet<QString> _loaded;
};

/// A stand-in for each of the two networks.
class TestAdNetworks : public AdNetworks {
public:
    AdNetwork& admob() override { return _admob; }
    AdNetwork& orlan() override { return _orlan; }

private:
    TestAdNetwork _admob{"Admob"};
    TestAdNetwork _orlan{"OrlanAds"};
};

} // namespace

std::shared_ptr<AdNetworks> AdNetworks::create()
{
    return std::make_shared<TestAdNetworks>();
}
