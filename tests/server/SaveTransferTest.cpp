/*
 * Checks how a save travels by transfer code and what the mail to support carries. The helpers
 * hide the callbacks: load() and upload() drive one transfer to its end and hand back what the
 * callback got, and mailBody() decodes the link that the fake desktop caught. Replies are set on
 * the fake server by path before an operation runs, and the requests it recorded show what was
 * sent.
 */
#include "server/transfer/SaveTransfer.h"
#include "app/base/Utils.h"
#include "server/ClientTest.h"
#include "server/geo/GeoLocation.h"
#include "server/support/MailToUs.h"
#include "storage/saves/SaveArchive.h"
#include "support/fakes/FakeDesktop.h"
#include "support/fakes/Provide.h"
#include "ui/Localize.h"

#include <QRegularExpression>
#include <QUrl>

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// How a load ended.
struct Loaded {
    bool s = false;
    QString error;

    bool operator==(const Loaded&) const = default;
};

void PrintTo(const Loaded& loaded, std::ostream* out)
{
    *out << (loaded.s ? "loaded" : "failed: ") << loaded.error.toStdString();
}

class SaveTransferTest : public FakeServerTest {
protected:
    Loaded load(const QString& code)
    {
        // The callback writes to this local by reference, so settle() has to finish the transfer
        // before the function returns. Expecting exactly one result catches both a lost callback
        // and a repeated one.
        std::vector<Loaded> results;
        SaveTransfer::LoadSavePopup(code, [&results](bool s, const QString& error) { results.push_back({s, error}); });
        settle();
        EXPECT_EQ(results.size(), 1U);
        return results.empty() ? Loaded{} : results.front();
    }

    std::pair<QString, WWWError> upload()
    {
        std::optional<std::pair<QString, WWWError>> result;
        run(SaveTransfer::transferSaveForTransfer(
            [&result](const QString& code, WWWError error) { result.emplace(code, error); }));
        // If the callback never ran, value() throws and the test fails here.
        return result.value();
    }

    void answerVersion(const QByteArray& version)
    {
        server.answer("/dumps/client-version/",
                      FakeHttpServer::reply(200, R"({"client_version": ")" + version + "\"}"));
    }

    static Loaded failure(const char* key) { return {false, localize(key)}; }
};

TEST_F(SaveTransferTest, ACodeIsShownOnlyForASaveThatArrivedWhole)
{
    // The reply claims a size of 1, which is not the size of the save that was sent, so the code
    // K7M2 must be withheld.
    server.answer("/dumps/upload/", FakeHttpServer::reply(200, R"({"code": "K7M2", "size": 1})"));
    const auto [code, error] = upload();
    EXPECT_EQ(code, "");
    EXPECT_NE(error, WWWError::None);

    const QByteArray sent = server.requests("/dumps/upload/7").at(0).body;
    EXPECT_THAT(sent.toStdString(), HasSubstr("save.gz"));
    // Without a server user the upload ends before any request, so the count below stays at one.
    sw().setServerUserId(0);
    EXPECT_EQ(upload(), std::pair(QString(), WWWError::InternetUnavailable));
    EXPECT_EQ(server.requests("/dumps/upload/").size(), 1U);
}

TEST_F(SaveTransferTest, OnlyANewerMajorOrMinorVersionNeedsAnUpdate)
{
    // Saved version, running version, and whether the save may load. Here 2.5.0 is refused by
    // 2.4.9 but accepted by 2.5.3 and 3.0.0. A saved version of only two parts, 2.5, is let
    // through even by 2.4.9.
    for (const auto& [saved, running, expected] : std::vector<std::tuple<QByteArray, QString, bool>>{
             {"2.5.0", "2.4.9", false}, {"2.5.0", "2.5.3", true}, {"2.5.0", "3.0.0", true}, {"2.5", "2.4.9", true}}) {
        SCOPED_TRACE(saved.toStdString() + " in " + running.toStdString());
        options.version = running;
        restart(server.settings());
        sw().setServerUserId(ownId);
        answerVersion(saved);
        server.answer("/dumps/download/", FakeHttpServer::reply(409, "{}"));
        // A refused download shows that the version check let the save through.
        EXPECT_EQ(load("K7M2"), failure(expected ? "str_transfer_device_limit" : "str_transfer_need_update"));
    }
}

TEST_F(SaveTransferTest, OnlyALeadingUnderscoreMakesASupportCode)
{
    // For an ordinary code a 409 means the device limit; for a support code it is just the general
    // error.
    server.answer("/dumps/download/ts/", FakeHttpServer::reply(409, "{}"));
    EXPECT_EQ(load("_K7M2"), failure("str_transfer_error")) << "a support save has no device limit to reach";
    EXPECT_THAT(server.requests("/dumps/client-version/"), IsEmpty());
    EXPECT_EQ(lastRequest().method, "GET");
    EXPECT_EQ(lastRequest().path, "/dumps/download/ts/_K7M2");

    answerVersion("1.0.0");
    // An underscore inside the code leaves it an ordinary one, so the request is a PUT that
    // carries the device hash.
    EXPECT_EQ(load("K7_M2"), failure("str_transfer_error"));
    EXPECT_EQ(lastRequest().method, "PUT");
    EXPECT_EQ(lastRequest().path, "/dumps/download/K7_M2");
    EXPECT_THAT(lastRequest().body.toStdString(), HasSubstr(Utils::deviceHash().toStdString()));
}

TEST_F(SaveTransferTest, BytesThatAreNoWholeSaveReplaceNothing)
{
    sw().setPlayerName("Ана");
    answerVersion("1.0.0");
    const QByteArray incompressible = QByteArray::fromHex("8f3a1c77e02b9d4465f1a0c3");
    // The first answer is an archive around bytes that are no save, the second is no archive at
    // all. Both must end in the same error and leave the player's name alone.
    for (const QByteArray& bytes : {SaveArchive::pack(incompressible), QByteArray("not zlib at all")}) {
        server.answer("/dumps/download/", FakeHttpServer::reply(200, bytes));
        EXPECT_EQ(load("K7M2"), failure("str_transfer_error"));
        EXPECT_EQ(sw().getPlayerName(), "Ана");
    }
}

/// The mail that support gets, as its body reads.
class MailToUsTest : public FakeServerTest {
protected:
    MailToUsTest() { desktop = provideFake<FakeDesktop>(); }

    QString mailBody()
    {
        bool called = false;
        run(MailToUs::mailToUs([&called] { called = true; }));
        EXPECT_TRUE(called);
        EXPECT_EQ(desktop->opened.size(), 1U);
        // Taking the link out lets a test call mailBody() again and still find exactly one.
        const QString link = desktop->opened.takeLast();
        // Percent-decoding leaves a plus sign as it is, so spaces have to be written as %20.
        EXPECT_FALSE(link.contains('+')) << link.toStdString();
        const QString prefix = "mailto:?subject=Tarvelo%20feedback&body=";
        EXPECT_TRUE(link.startsWith(prefix));
        return QUrl::fromPercentEncoding(link.mid(prefix.size()).toUtf8());
    }

    std::shared_ptr<FakeDesktop> desktop;
};

TEST_F(MailToUsTest, TheMailCarriesTheSupportIdAndOnlyWhatIsKnown)
{
    sw().setServerUserId(0);
    sw().setPlayerName("Ана Мария");
    sw().setEmail("ana@example.org");
    const QString body = mailBody();
    EXPECT_TRUE(body.startsWith("\n\n\nTarvelo\nPlatform: ")) << body.toStdString();
    // With no save sent, the line ends right after the eight characters, without a slash or a
    // code.
    EXPECT_TRUE(body.contains(QRegularExpression("\ncontactTS: [a-z0-9]{8}\nAccount: Ана Мария\nServerId: 0\n")));
    EXPECT_TRUE(body.endsWith("\nEmail: ana@example.org"));
    for (const char* absent : {"Country: ", "Region: ", "VkUserId: ", "GoogleId: ", "AppleEmail: "})
        EXPECT_FALSE(body.contains(absent)) << absent;
    EXPECT_THAT(server.requests("/dumps/"), IsEmpty()) << "no save without a server user";

    sw().setGeoInfo(R"({"location": {"country": {"code": "PT", "name": "Portugal"}, "region": {"name": "Lisboa"}}})");
    sw().setVkUserId(12);
    EXPECT_TRUE(mailBody().contains("\nCountry: Portugal (PT)\nRegion: Lisboa\nVkUserId: 12\nEmail: "));
}

TEST_F(MailToUsTest, ASupportSaveThatFailsLeavesOnlyTheId)
{
    // The size of 0 does not match what was sent, so the code is dropped and the line ends in a
    // bare slash, as in "contactTS: ab12cd34/".
    server.answer("/dumps/upload/", FakeHttpServer::reply(200, R"({"code": "_K7M2", "size": 0})"));
    const auto reference = QRegularExpression("\ncontactTS: ([a-z0-9]{8})/\n").match(mailBody());
    ASSERT_TRUE(reference.hasMatch()) << "a save that did not arrive whole has no code";

    const auto upload = server.requests("/dumps/upload/7").at(0);
    EXPECT_THAT(upload.body.toStdString(), HasSubstr("technical_support"));
    const auto reports = server.requests("/logs");
    ASSERT_FALSE(reports.empty());
    EXPECT_THAT(reports.back().body.toStdString(),
                HasSubstr("\"data\":\"" + reference.captured(1).toStdString() + "/\""));
}

} // namespace
