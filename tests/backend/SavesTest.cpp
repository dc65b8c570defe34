#include "BackendFixture.h"

#include "support/ChildTest.h"
#include "support/SmallDisk.h"

namespace backend::testing {
namespace {

class BackendSaves : public BackendFixture {
protected:
    Answer download(const std::string& code, const char* device)
    {
        return put("/dumps/download/" + code, {{"device_hash", device}});
    }

    const int ana = newPlayer("Ana");
    const std::string save = std::string("x\x9C\0\xFF\r\n--cu", 10) + std::string(100'000, '\0');
};

TEST_F(BackendSaves, TheCloudKeepsTheLastUploadWithItsMeta)
{
    EXPECT_TRUE(isRefused(get(at("/saves/meta/", ana)), 404));
    EXPECT_TRUE(isRefused(get(at("/saves/download/", ana)), 404));
    uploadSave(ana, "older", 10);
    EXPECT_EQ(uploadSave(ana, save, 57).json()["size"], save.size());
    EXPECT_TRUE(isRefused(uploadSave(ana, "", 60), 400));
    restart();
    EXPECT_EQ(get(at("/saves/meta/", ana)).body,
              R"({"created_at":"2024-03-05T14:07:09Z","meta":{"LearnedWordsCount":57}})");
    EXPECT_TRUE(get(at("/saves/download/", ana)).body == save);
}

TEST_F(BackendSaves, ATransferCodeServesALimitedNumberOfDevicesForAMonth)
{
    options.deviceLimit = 2;
    restart();
    const std::string code = uploadTransfer(ana, save);
    EXPECT_EQ(get("/dumps/client-version/" + code).json()["client_version"], "2.5.0");
    EXPECT_TRUE(download(code, "first").body == save);
    EXPECT_EQ(download("%20" + QByteArray::fromStdString(code).toLower().toStdString(), "second").status, 200);
    EXPECT_TRUE(isRefused(download(code, "third"), 409));
    EXPECT_TRUE(isRefused(download(code, "third"), 409));
    EXPECT_TRUE(isRefused(get("/dumps/download/ts/_" + code), 404));
    EXPECT_EQ(download(code, "first").status, 200);
    letPass(std::chrono::days(30));
    EXPECT_TRUE(isRefused(download(code, "first"), 404));
}

TEST_F(BackendSaves, ASupportSaveGetsAMarkedCode)
{
    const std::string code = uploadTransfer(0, save, "technical_support");
    EXPECT_TRUE(code.starts_with('_'));
    EXPECT_TRUE(get("/dumps/download/ts/" + code).body == save);
    EXPECT_TRUE(isRefused(download(code.substr(1), "first"), 404));
}

TEST_F(BackendSaves, UploadsFindNoRoomBeyondWhatTheirAddressTheirIdAndTheServerMayKeep)
{
    // Four saves for an address, two for an id, sixteen in all: of which an address may take no more than a quarter.
    const std::string piece(40, 's');
    options.savesPerAddress = 4 * piece.size();
    options.savesPerId = 2 * piece.size();
    options.savesInAll = 16 * piece.size();
    restart();
    const auto transferFrom = [&](const std::string& address, int id) {
        callingFrom = address;
        Answer answer = sendTransfer(id, piece);
        callingFrom.clear();
        return answer;
    };

    // An id that the server does not know has its bound as every other, whoever uploads under it.
    EXPECT_EQ(transferFrom("127.0.0.2", 424242).status, 200);
    EXPECT_EQ(transferFrom("127.0.0.2", 424242).status, 200);
    EXPECT_TRUE(isFull(transferFrom("127.0.0.2", 424242), "this id"));
    EXPECT_TRUE(isFull(transferFrom("127.0.0.3", 424242), "this id"));

    // A cloud save takes the place of the last one, so it counts once.
    callingFrom = "127.0.0.2";
    for (int upload = 0; upload < 3; ++upload)
        EXPECT_EQ(uploadSave(ana, piece, upload).status, 200);
    EXPECT_EQ(transferFrom("127.0.0.2", 424243).status, 200);
    EXPECT_TRUE(isFull(transferFrom("127.0.0.2", 424244), "this address"));

    // Three more addresses fill what the server keeps; small writes still go through, and so does the owner's
    // cloud save, which takes the place of its last one.
    for (int address = 3; address < 6; ++address) {
        for (int id = 0; id < 4; ++id)
            ASSERT_EQ(transferFrom(at("127.0.0.", address), 500 + address * 2 + id / 2).status, 200);
    }
    EXPECT_TRUE(isFull(transferFrom("127.0.0.9", 600), "no room"));
    EXPECT_EQ(chat(ana, newPlayer("Bo"), "still here").status, 201);
    EXPECT_EQ(uploadSave(ana, std::string(40, 't'), 9).status, 200);

    // Expired codes give their room back, even though nothing could be uploaded meanwhile.
    letPass(std::chrono::days(30));
    server->housekeepNow();
    EXPECT_EQ(transferFrom("127.0.0.9", 600).status, 200);
}

TEST_F(BackendSaves, OnASmallDiskOneUploaderMeetsItsShareAndSmallWritesKeepTheirRoom)
{
    const QString small = folder.filePath("small");
    std::filesystem::create_directories(small.toStdString());
    runOnASmallDisk(small, "40m", "BackendOnASmallDisk.*");
}

class BackendOnASmallDisk : public BackendFixture {
protected:
    /// Uploads megabytes from `address` until one is refused, and gives how many were stored.
    int uploadUntilRefused(const std::string& address, int id, const std::string& bound)
    {
        callingFrom = address;
        int stored = 0;
        for (Answer answer; stored < 100 && (answer = sendTransfer(id, megabyte)).status != 507; ++stored)
            EXPECT_EQ(answer.status, 200) << answer.body;
        EXPECT_TRUE(isFull(sendTransfer(id, megabyte), bound)) << address;
        callingFrom.clear();
        return stored;
    }

    const std::string megabyte = std::string(1 << 20, 'm');
};

CHILD_TEST_F(BackendOnASmallDisk, KeepsRoomForTheOwnerWhileOthersUpload, smallDiskVariable)
{
    const std::filesystem::path disk = mountSmallDisk().toStdString();
    ASSERT_FALSE(HasFailure());
    options.dataDir = disk / "server";
    options.diskReserve = 4 << 20;
    restart();
    const int ana = newPlayer("Ana");
    const int bo = newPlayer("Bo");
    const std::string anasSave(300'000, 'a');

    // About 36 MiB are free beyond the reserve, so one address keeps no more than about 9.
    const int first = uploadUntilRefused("127.0.0.2", 424242, "this address");
    EXPECT_GE(first, 6);
    EXPECT_LE(first, 9);
    EXPECT_EQ(uploadSave(ana, anasSave, 10).status, 200);

    // However many addresses upload, the disk keeps its reserve for the small writes of everyone.
    for (int address = 3; address < 9; ++address)
        uploadUntilRefused(at("127.0.0.", address), 424242 + address, "");
    EXPECT_TRUE(isFull(sendTransfer(ana, megabyte), "no room"));
    EXPECT_GE(std::filesystem::space(disk).available, options.diskReserve - (1 << 20));
    for (int line = 0; line < 200; ++line)
        ASSERT_EQ(chat(ana, bo, at("line ", line)).status, 201);
    EXPECT_EQ(get(at(at("/chat/", bo) + '/', ana) + "?page=0").json().size(), 100);
    EXPECT_EQ(post("/users/register-by-email", {{"email", "cy@example.org"}, {"password", "otter12"}}).status, 200);
    EXPECT_TRUE(get(at("/saves/download/", ana)).body == anasSave);
}

} // namespace
} // namespace backend::testing
