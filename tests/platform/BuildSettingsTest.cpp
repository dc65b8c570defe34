/*
 * Checks that overriding build settings either takes a valid JSON object or throws an error that
 * names the offending setting, and that a refused override leaves earlier values alone. Each bad
 * value is laid over a known good base, and the base is read back afterwards. Values at the edge
 * of what is allowed are then applied together.
 */
#include "platform/BuildSettings.h"

#include "support/SceneTest.h"

using testing::HasSubstr;

namespace {

class BuildSettingsTest : public SceneTest {};

} // namespace

TEST_F(BuildSettingsTest, AValueThatCannotWorkIsRefusedByTheNameOfItsSetting)
{
    // Pairs of JSON and a piece of the expected message. Several values sit just outside their
    // range: port 65536 is one above the top, and a timeout of 0 is refused because timeouts must
    // be above 0.
    const std::pair<const char*, const char*> refused[] = {
        {R"({"testMod": true})", R"(there is no setting "testMod")"},
        {R"({"server": 5})", R"(the setting "server" takes an object)"},
        {R"({"server": {"host": {"name": "learn.example"}}})", R"(the setting "server.host" has a value of the wrong)"},
        {R"({"server": {"isTest": 1}})", R"(the setting "server.isTest" has a value of the wrong type)"},
        {R"({"timeouts": {"request": -1}})", R"(the setting "timeouts.request" takes a number above 0 to 86400)"},
        {R"({"timeouts": {"startUp": 0}})", R"(the setting "timeouts.startUp" takes a number above 0)"},
        {R"({"timeouts": {"transfer": 1e12}})", R"(the setting "timeouts.transfer" takes a number above 0)"},
        {R"({"server": {"pushPort": 65536}})", R"(the setting "server.pushPort" takes a whole number from 0 to 65535)"},
        {R"({"server": {"pushPort": 41714.5}})", R"(the setting "server.pushPort" takes a whole number)"},
        {R"({"ads": {"loadWaitSeconds": -2}})", R"(the setting "ads.loadWaitSeconds" takes a whole number from 0)"},
        {R"({"server": {"host": "https://learn.example"}})", R"(the setting "server.host" takes a host name)"},
        {R"({"server": {"pushHost": "learn example"}})", R"(the setting "server.pushHost" takes a host name)"},
        {R"({"translation": {"url": "translate.example"}})", R"(the setting "translation.url" takes an address)"},
        {R"({"probe": {"site": "ftp://probe.example"}})", R"(the setting "probe.site" takes an address)"},
    };
    BuildSettings& settings = BuildSettings::instance();
    for (const auto& [json, complaint] : refused) {
        try {
            // The base is laid down anew for each case, so the checks after the catch show that
            // this very refusal changed nothing.
            settings.overrideWith(R"({"server": {"host": "kept.example"}, "timeouts": {"request": 2}})");
            settings.overrideWith(json);
            ADD_FAILURE() << json << " was taken";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(complaint));
        }
        EXPECT_EQ(settings.text("server.host"), "kept.example") << json;
        EXPECT_EQ(settings.value("timeouts.request").toDouble(), 2) << json;
    }

    // These must all pass, since an exception here fails the test: an IPv6 host with a port, port
    // 0, a timeout of 0.01 and a wait of 0, which is allowed here though not for timeouts.
    settings.overrideWith(R"({"server": {"host": "[::1]:41713", "pushPort": 0, "versionHost": "v.example/api"},
                              "timeouts": {"request": 0.01}, "ads": {"loadWaitSeconds": 0},
                              "geolocation": {"url": "http://127.0.0.1:8080/json"}})");
    // Overrides are merged, so an empty object keeps the host set just before.
    settings.overrideWith(R"({"server": {}})");
    EXPECT_EQ(settings.text("server.host"), "[::1]:41713");
}
