#include "BackendFixture.h"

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

} // namespace
} // namespace backend::testing
