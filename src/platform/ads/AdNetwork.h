#pragma once

#include <QStringList>

#include <functional>
#include <optional>

/// A failure that an ad network reports.
struct AdError {
    int code = 0;
    QString name;
    QString message;
};

/// What a network is started with. Each takes what it understands.
struct AdNetworkSetup {
    QString appId;
    bool debugMode = false;
    QStringList testDeviceIds;
};

/// What happens to an ad on show.
enum class AdMoment { Opened, Impression, Paid, Clicked, RewardEarned };

/// Follows one showing, which ends in exactly one of `closed` and `failed`.
struct AdShowListener {
    std::function<void(AdMoment)> happened;
    std::function<void(bool watchedToEnd)> closed;
    std::function<void(const AdError&)> failed;
};

/// One advertising network. Every callback runs on the main thread.
class AdNetwork {
public:
    /// Given nothing on success.
    using Outcome = std::function<void(const std::optional<AdError>&)>;

    virtual ~AdNetwork() = default;

    virtual void initialize(const AdNetworkSetup& setup, Outcome done) = 0;
    /// The state of each source that it draws ads from, by the source's name.
    virtual std::vector<std::pair<QString, QString>> adapterStates() const = 0;
    virtual void load(const QString& unitId, Outcome done) = 0;
    /// Uses the loaded ad up.
    virtual void show(const QString& unitId, bool rewarded, AdShowListener listener) = 0;
    /// The network's own page for developers.
    virtual void openInspector(Outcome closed) = 0;
};
