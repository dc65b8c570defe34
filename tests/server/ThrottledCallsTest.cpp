#include "server/ClientTest.h"

#include <nlohmann/json.hpp>

using namespace Quorvin;
using namespace Quorvin::QuorvinServer;
using namespace ServerConnector;

namespace {

/// Calls that the server turns away as guesses.
class ThrottledCallsTest : public ClientTest {};

/// Each ends as an error whose status and code no flow reads as anything else, so that the flow shows its general
/// error rather than "wrong password", "no such address" or "wrong code".
TEST_F(ThrottledCallsTest, EndAsGeneralErrors)
{
    const EmailData account{"ana@example.org", "otter12"};
    askAccount<LoginResponse>(RegisterViaEmail, account);
    const auto isThrottled = [](const std::optional<ServerError>& error) {
        return error && error->Status == 429 && error->Code == 429;
    };

    for (int guess = 0; guess < 10; ++guess)
        askAccount<LoginResponse>(LoginViaEmail, EmailData{account.email, "guess" + QString::number(guess)});
    EXPECT_TRUE(isThrottled(askAccount<LoginResponse>(LoginViaEmail, account).error));

    for (int asked = 0; asked < 5; ++asked)
        askAccount<SentCode>(GenerateEmailCode, EmailOnly{account.email});
    EXPECT_TRUE(isThrottled(askAccount<SentCode>(GenerateEmailCode, EmailOnly{account.email}).error));
    for (int guess = 0; guess < 10; ++guess)
        askAccount(CheckEmailCode, EmailCode{account.email, guess});
    EXPECT_TRUE(isThrottled(askAccount(CheckEmailCode, EmailCode{account.email, 10}).error));
    EXPECT_TRUE(isThrottled(
        askAccount<LoginResponse>(ChangePassword, ChangePasswordData{account.email, "beaver34", 11}).error));

    becomeNewPlayer("Ana");
    const QString code = QString::fromStdString(
        ask<nlohmann::ordered_json>(uploadFileSave, QString("old phone"), QByteArray("save")).value.at("code"));
    for (int guess = 0; guess < 30; ++guess)
        ask<QString>(checkVersionOfSave, "GUESS" + QString::number(guess));
    EXPECT_EQ(ask<QString>(checkVersionOfSave, code).error, WWWError::ServerError);
    const auto download = ask<Download>(loadFileSave, code, QString("new phone"));
    EXPECT_EQ(std::tie(download.value.first, download.error), std::tuple(429, WWWError::ServerError));
}

} // namespace
