/*
 * Sends events through the analytics service and reads back what reached each back end. The
 * fixture puts in recording fakes before start runs the service's Init, and the last test swaps in
 * the real file-writing ones. Init goes on over later frames, so an event sent right after start
 * can find a back end not ready yet.
 */
#include "services/analytics/AnalyticsService.h"

#include "platform/BuildSettings.h"
#include "storage/StorageTest.h"
#include "support/fakes/FakeAnalyticsBackEnds.h"
#include "support/fakes/Provide.h"

#include <QDir>
#include <QJsonDocument>

using testing::ElementsAre;

namespace {

/// The service over real settings.
class AnalyticsServiceTest : public StorageTest {
protected:
    // The settings go in before Init, so that Init sees the list of back ends that the test wants.
    static void start(const QByteArray& settings = "{}")
    {
        BuildSettings::instance().overrideWith(settings);
        AnalyticsService::instance().startRoutine(AnalyticsService::instance().Init());
    }

    static QString lastEvent() { return sw().getStrValue("LastEvent", ""); }

    /// Each parameter as "name=type:value".
    static QStringList typed(const std::vector<AnalyticsRecord>& events)
    {
        QStringList params;
        for (const AnalyticsRecord& event : events) {
            for (const auto& [name, value] : event.params)
                params << name + '=' + value.typeName() + ':' + value.toString();
        }
        return params;
    }

    std::shared_ptr<FakeAnalyticsBackEnds> backEnds = provideFake<FakeAnalyticsBackEnds>();
};

} // namespace

TEST_F(AnalyticsServiceTest, EachBackEndGetsTheValuesInItsOwnForm)
{
    start();
    // The running time is sent rounded to one decimal: 12.36 becomes 12.4.
    runFor(12.36);
    Analytics::sendEvent("played", {{"count", 5}, {"won", true}, {"error", {}}});

    // These two keep the caller's types. The null value given for "error" arrives as an empty
    // string, not as a missing key.
    for (const char* unchanged : {"Amplitude", "AppMetrica"}) {
        EXPECT_THAT(typed(backEnds->events("played", unchanged)),
                    ElementsAre("count=int:5", "won=bool:true", "error=QString:", "appVersion=QString:5.0.0",
                                "realtimeSinceStartup=double:12.4"));
    }
    // Firebase gets integers widened to 64 bits, and booleans and fractions as text; MyTracker
    // gets the count as text too.
    EXPECT_THAT(typed(backEnds->events("played", "Firebase")),
                ElementsAre("count=qlonglong:5", "won=QString:True", "error=QString:", "appVersion=QString:5.0.0",
                            "realtimeSinceStartup=QString:12.4"));
    EXPECT_THAT(typed(backEnds->events("played", "MyTracker")).first(2),
                ElementsAre("count=QString:5", "won=QString:True"));
    EXPECT_TRUE(log.contains("Analytics | SendEvent | played\ncount: 5\nwon: True\n"));
}

TEST_F(AnalyticsServiceTest, AnEventGoesOutUnderEachOfItsNamesAndKeepsTheCallersVersion)
{
    start();
    // When a list of names is given, the event's own name is not sent. The caller's appVersion
    // stays and is not joined by a second one.
    Analytics::SendEvent({"ignored", {{"appVersion", "1.0"}}, {"first", "second"}});
    for (const char* name : {"first", "second"})
        EXPECT_THAT(typed(backEnds->events(name)),
                    ElementsAre("appVersion=QString:1.0", "realtimeSinceStartup=double:0"));
    EXPECT_TRUE(backEnds->events("ignored").empty());
}

TEST_F(AnalyticsServiceTest, AFailingBackEndCostsOnlyItsOwnDelivery)
{
    backEnds->failing = {"Amplitude"};
    start(R"({"analytics": {"backEnds": ["Amplitude", "Nonsense", "Firebase"]}})");
    // Firebase has not finished starting and Amplitude fails, so nobody takes this event and
    // LastEvent stays empty.
    Analytics::sendEvent("early");
    EXPECT_TRUE(log.contains("Analytics | Event: early | AnalyticsType: Firebase | not inited"));
    EXPECT_TRUE(log.contains("Analytics | Can't send event"));
    EXPECT_EQ(lastEvent(), "");

    // One frame is enough for Firebase to become ready. A single delivery then suffices for
    // LastEvent, and MyTracker, which the settings leave out, gets nothing.
    runFor(frame);
    Analytics::sendEvent("later");
    EXPECT_EQ(backEnds->events("later", "Firebase").size(), 1);
    EXPECT_TRUE(backEnds->records["MyTracker"].empty());
    EXPECT_EQ(lastEvent(), "later");
}

TEST_F(AnalyticsServiceTest, UserPropertiesAreSetThenTheTransientOnesRemoved)
{
    // Three days before the test's clock, which makes DayNumber 3.
    sw().setFirstStartTime({2027, 3, 7, 9, 5});
    start();
    AnalyticsService::instance().UpdateUserInfo();

    QStringList calls;
    for (const AnalyticsRecord& record : backEnds->records["Amplitude"])
        calls << record.kind + ' ' + record.name + ' ' + typed({record}).join("");
    EXPECT_THAT(calls,
                testing::IsSupersetOf<QString>({"set DayNumber value=int:3", "set FirstSeen value=QString:2027-03-07",
                                                "set FirstStartTime value=QString:7/3/2027 09:05:00"}));
    // The removal comes after the properties were set. It carries no value, hence the trailing
    // space.
    EXPECT_EQ(calls.last(), "unset MapType ");
}

TEST_F(AnalyticsServiceTest, TheFilesKeepTheNewestWholeLinesWithinTheirCap)
{
    AnalyticsBackEnds::provide(AnalyticsBackEnds::create());
    // A directory in the place of Amplitude's file makes its writes fail, while the other files
    // must go on growing.
    QDir(options.dataFolder).mkpath("analytics/Amplitude.jsonl");
    start();
    // Sixty events of over 10,000 bytes each push the file past its cap.
    for (int number = 1; number <= 60; ++number)
        Analytics::sendEvent("long", {{"number", number}, {"text", QString(10'000, 'x')}});

    const QByteArray file = contentsOf(pathOf("analytics/AppMetrica.jsonl"));
    EXPECT_LE(file.size(), AnalyticsBackEnds::maxFileSize);
    const QByteArrayList lines = file.trimmed().split('\n');
    // The numbers run up to 60, so n kept lines must begin at 61 - n; 40 lines would begin at 21.
    // A lost or cut line would break this.
    EXPECT_EQ(QJsonDocument::fromJson(lines.first())["params"]["number"].toInt(), 61 - lines.size());
    EXPECT_TRUE(log.contains("Analytics | Event: long | AnalyticsType: Amplitude"));
}
