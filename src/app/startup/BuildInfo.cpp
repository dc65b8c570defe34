#include "app/base/TestDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/scene/Application.h"
#include "engine/ui/Controls.h"
#include "server/accounts/QuorvinServer.h"
#include "server/geo/GeoLocation.h"
#include "storage/DBBehaviour.h"

namespace {

/// On test devices, a line with the facts of the build. Made once the settings can be read.
class BuildInfo : public Component {
private:
    void Start() override
    {
        _label.setActive(Quorvin::TestDeviceChecker::IsTestDeivce());
        _label.setColor({1, 0.5, 0.5, 0.5});
        describe();
    }

    /// The user id changes with a registration, a log-in, a sign-out and a received save. It is looked at once a
    /// second, and only where the label is shown, so that a value that cannot be read costs one log line a second.
    void Update() override
    {
        _sinceLook += Clock::deltaTime();
        if (_sinceLook < lookEvery || !Quorvin::TestDeviceChecker::IsTestDeivce())
            return;
        _sinceLook = 0;
        try {
            if (sw().getServerId() != _shownUser)
                describe();
        } catch (const std::exception&) {
        }
    }

    void describe()
    {
        try {
            _shownUser = sw().getServerId();
            _label.setText(describeBuild());
        } catch (const std::exception&) {
            _label.setText("DEV BUILD NO INFO");
        }
    }

    static QString describeBuild()
    {
        const bool testServer = Quorvin::QuorvinServer::isTest();
        const QString country = GeoLocation::GetGeoInfo().value_or(Quorvin::GeoInfo()).Location.Country.Code;
        return Application::version() + " | " + (testServer ? "TEST_SERVER | " : "PROD_SERVER | ") +
               (country.isEmpty() ? "NO_GEO | " : country + " | ") + formatText("UserId: {0}", sw().getServerId());
    }

    static constexpr double lookEvery = 1;

    Label _label{node()};
    int _shownUser = 0;
    double _sinceLook = 0;
};

REGISTER_COMPONENT(BuildInfo);

} // namespace
