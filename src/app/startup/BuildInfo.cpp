#include "app/base/TestDevice.h"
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

    /// The user id changes with a registration, a log-in, a sign-out and a received save.
    void Update() override
    {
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

    Label _label{node()};
    int _shownUser = 0;
};

REGISTER_COMPONENT(BuildInfo);

} // namespace
