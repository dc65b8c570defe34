/*
 * Checks the lookup of the learner's place against a fake web service, then the scrambling of
 * numbers into text. The place tests set a reply, run `GeoLocation::Init`, and look at what was
 * asked, what was logged and what `sw()` now holds; two of them put the stored text there
 * directly. Both halves take their keys from `BuildSettings`, so each test first shows or sets the
 * configuration it depends on.
 */
#include "server/ClientTest.h"
#include "server/geo/GeoLocation.h"
#include "server/http/Crypt.h"

#include <nlohmann/json.hpp>

namespace {

using GeoLocationTest = FakeServerTest;
using CryptTest = ClientTest;

TEST_F(GeoLocationTest, AsksUntilItHasAnAnswerAndThenNeverAgain)
{
    run(GeoLocation::Init());
    EXPECT_THAT(server.requests(), testing::IsEmpty()) << "no service is set by default";

    BuildSettings::instance().overrideWith(
        formatText(R"({"geolocation": {"url": "{0}/where", "key": "geokey"}})", server.url()).toUtf8());
    // Neither a 429 nor an HTML page is stored, so `GeoExists` stays false and the next `Init`
    // asks again.
    server.answer(FakeHttpServer::reply(429, "{}"));
    run(GeoLocation::Init());
    EXPECT_TRUE(log.contains("GetGeoString | API Limit reached 2"));
    server.answer(FakeHttpServer::html());
    run(GeoLocation::Init());
    EXPECT_TRUE(log.contains("GetGeoString | API Limit reached 1"));
    EXPECT_FALSE(GeoLocation::GeoExists());

    server.answer(FakeHttpServer::reply(
        200, R"({"ip":"192.0.2.1","location":{"country":{"code":"RU","name":"Russia"},"region":{"name":"Тыва"}}})"));
    // The count of three is one request each for the 429, the HTML page and the first good reply;
    // the second run here finds the stored place and sends nothing.
    run(GeoLocation::Init());
    run(GeoLocation::Init());
    EXPECT_EQ(server.requests("/where?key=geokey").size(), 3U);
    EXPECT_TRUE(GeoLocation::IsRuRegion());
    EXPECT_EQ(GeoLocation::GetGeoInfo().value().Location.Region.Name, "Тыва");
    EXPECT_TRUE(sw().GeoInfo().startsWith("{\n  \"ip\""));
    EXPECT_FALSE(log.contains("geokey") || lastRequest().headers.contains("access-hash"));
}

TEST_F(GeoLocationTest, OnlyTheExactCodeMeansRussia)
{
    // Stored text counts as a place even when it is `{}`. The country code is compared with its
    // case, and a null or a string where an object belongs means no, not an exception.
    for (const QString cached : {R"({"location":{"country":{"code":"ru"}}})", R"({"location":{"country":null}})",
                                 R"({"location":"RU"})", "{}"}) {
        sw().setGeoInfo(cached);
        EXPECT_TRUE(GeoLocation::GeoExists());
        EXPECT_FALSE(GeoLocation::IsRuRegion());
    }
}

TEST_F(GeoLocationTest, TheWholeReplyIsKeptAndWhatCannotBeReadStaysEmpty)
{
    // A value of the wrong type costs only itself: the number 250 becomes text, "many" becomes 0,
    // and the 3 is dropped from `borders` while "ES" stays.
    sw().setGeoInfo(R"({"ip": "192.0.2.1", "hostname": null, "carrier": {"mcc": 250, "name": null},
        "location": {"country": {"code": "PT", "population": "many", "borders": ["ES", 3],
                                 "languages": [{"code": "pt", "native": "Português"}], "flag": {"emoji_unicode": "U+1F1F5"}},
                     "latitude": 38.7, "in_eu": true, "region": "Lisboa"},
        "time_zone": {"current_time": "2027-03-10T12:00:00+00:00", "offset": 0, "in_daylight_saving": "no"},
        "security": {"is_tor_exit": true}, "user_agent": {"os": {"name": "Android"}}})");
    const Quorvin::GeoInfo place = GeoLocation::GetGeoInfo().value();
    EXPECT_EQ(place.Ip, "192.0.2.1");
    EXPECT_EQ(place.Hostname, "");
    EXPECT_EQ(place.Carrier.Mcc, "250");
    const Quorvin::Country& country = place.Location.Country;
    EXPECT_EQ(country.Code, "PT");
    EXPECT_EQ(country.Population, 0);
    EXPECT_EQ(country.Borders, std::vector<QString>{"ES"});
    EXPECT_EQ(country.Languages.at(0).Native, "Português");
    EXPECT_EQ(country.Flag.EmojiUnicode, "U+1F1F5");
    EXPECT_EQ(place.Location.Latitude, 38.7);
    EXPECT_TRUE(place.Location.InEu);
    EXPECT_EQ(place.Location.Region.Name, "");
    EXPECT_EQ(place.TimeZone.CurrentTime, DateTime(2027, 3, 10, 12, 0, 0));
    EXPECT_FALSE(place.TimeZone.InDaylightSaving);
    EXPECT_TRUE(place.Security.IsTorExit);
    EXPECT_EQ(place.UserAgent.Os.Name, "Android");
}

TEST_F(CryptTest, ReadsTheNumberWhateverTheMarker)
{
    EXPECT_ANY_THROW(Crypt::DecodeL("WgFKfwZPXAtAewgYGVgcOQ==")) << "no key is set by default";
    BuildSettings::instance().overrideWith(R"({"scrambler": {"key": "k3yK3yk3yKey", "marker": "marker"}})");

    EXPECT_EQ(Crypt::EncodeL(1234567890), "WgFKfwZPXAtAewgYGVgcOQ==");
    EXPECT_EQ(UserInfo::fromDict({{"examCount", "WgFKfwZPXAtAewgYGVgcOQ=="}}).examCount, 1234567890);
    for (const qint64 value : {0LL, -12LL, std::numeric_limits<qint64>::max()})
        EXPECT_EQ(Crypt::DecodeL(Crypt::EncodeL(value)), value);
    // The ending `others` is as long as `marker` and is accepted in its place, leaving 42. `short`
    // has fewer characters than the marker, and `4x2` is no number, so both throw.
    EXPECT_EQ(Crypt::DecodeL(Crypt::Encode("42others")), 42);
    for (const QString& text : {QString("not Base64!"), Crypt::Encode("short"), Crypt::Encode("4x2marker")})
        EXPECT_ANY_THROW(Crypt::DecodeL(text));
}

} // namespace
