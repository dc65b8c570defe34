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
    server.answer(FakeHttpServer::reply(429, "{}"));
    run(GeoLocation::Init());
    EXPECT_TRUE(log.contains("GetGeoString | API Limit reached 2"));
    server.answer(FakeHttpServer::html());
    run(GeoLocation::Init());
    EXPECT_TRUE(log.contains("GetGeoString | API Limit reached 1"));
    EXPECT_FALSE(GeoLocation::GeoExists());

    server.answer(FakeHttpServer::reply(
        200, R"({"ip":"192.0.2.1","location":{"country":{"code":"RU","name":"Russia"},"region":{"name":"Тыва"}}})"));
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
    for (const QString cached : {R"({"location":{"country":{"code":"ru"}}})", R"({"location":{"country":null}})",
                                 R"({"location":"RU"})", "{}"}) {
        sw().setGeoInfo(cached);
        EXPECT_TRUE(GeoLocation::GeoExists());
        EXPECT_FALSE(GeoLocation::IsRuRegion());
    }
}

TEST_F(CryptTest, ReadsTheNumberWhateverTheMarker)
{
    EXPECT_ANY_THROW(Crypt::DecodeL("WgFKfwZPXAtAewgYGVgcOQ==")) << "no key is set by default";
    BuildSettings::instance().overrideWith(R"({"scrambler": {"key": "k3yK3yk3yKey", "marker": "marker"}})");

    EXPECT_EQ(Crypt::EncodeL(1234567890), "WgFKfwZPXAtAewgYGVgcOQ==");
    EXPECT_EQ(UserInfo::fromDict({{"examCount", "WgFKfwZPXAtAewgYGVgcOQ=="}}).examCount, 1234567890);
    for (const qint64 value : {0LL, -12LL, std::numeric_limits<qint64>::max()})
        EXPECT_EQ(Crypt::DecodeL(Crypt::EncodeL(value)), value);
    EXPECT_EQ(Crypt::DecodeL(Crypt::Encode("42others")), 42);
    for (const QString& text : {QString("not Base64!"), Crypt::Encode("short"), Crypt::Encode("4x2marker")})
        EXPECT_ANY_THROW(Crypt::DecodeL(text));
}

} // namespace
