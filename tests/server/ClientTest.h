#pragma once

#include "app/base/AnalyticsOutlet.h"
#include "platform/BuildSettings.h"
#include "server/ServerHooks.h"
#include "server/accounts/QuorvinServer.h"
#include "server/game/ServerConnector.h"
#include "storage/DBController.h"
#include "storage/content/Localization.h"
#include "support/BackgroundWait.h"
#include "support/FakeHttpServer.h"
#include "support/SceneTest.h"

/// An open progress database and the server's client, without any window. Unless a test says otherwise, the server is
/// the built-in one.
class ClientTest : public SceneTest {
protected:
    /// How a call to the game server ended.
    template <class Value>
    struct GameResult {
        Value value{};
        WWWError error = WWWError::None;
    };

    /// How a call to the account server ended.
    template <class Record>
    struct AccountResult {
        std::optional<Record> record;
        std::optional<Quorvin::ServerError> error;
    };

    ClientTest()
    {
        options.version = "5.0.0";
        options.systemLanguage = QLocale::Russian;
        restart();
    }

    void restart(const QByteArray& settings = "{}")
    {
        restartScene();
        BuildSettings::instance().overrideWith(settings);
        Analytics::outlet.fill([this](const AnalyticsEvent& event) { events.push_back(event); });
        fillServerHooks();
        Scene::add<DBController>()->Init();
        Scene::add<Localization>()->Init();
    }

    /// Runs frames until every exchange, and whatever it leads to, is over.
    void settle()
    {
        constexpr int framesOfTheLongestChain = 12;
        for (int i = 0; i < framesOfTheLongestChain; ++i) {
            waitForBackgroundWork();
            scene->step(frame);
        }
    }

    void run(Routine routine)
    {
        Owner caller;
        caller.startRoutine(std::move(routine));
        settle();
    }

    /// Runs a game-server operation, which must call back exactly once. `Value` is what it calls back with.
    template <class Value = bool, class Operation, class... Args>
    GameResult<Value> ask(Operation operation, const Args&... args)
    {
        std::vector<GameResult<Value>> results;
        operation(args..., [&results](const auto&... outcome) { results.push_back(gameResult<Value>(outcome...)); });
        settle();
        EXPECT_EQ(results.size(), 1U);
        return results.at(0);
    }

    /// The same for the account server. An operation without a record succeeds with `false`.
    template <class Record = bool, class Operation, class... Args>
    AccountResult<Record> askAccount(Operation operation, const Args&... args)
    {
        std::vector<AccountResult<Record>> results;
        run(operation(
            args..., [&results](const auto&... record) { results.push_back({.record = Record(record...)}); },
            [&results](const Quorvin::ServerError& error) { results.push_back({.error = error}); }));
        EXPECT_EQ(results.size(), 1U);
        return results.at(0);
    }

    static void updateUser(requestResultDel del) { ServerConnector::updateUser(std::move(del)); }

    /// Makes a server user of that name, and the learner that user.
    int becomeNewPlayer(const QString& name)
    {
        sw().setPlayerName(name);
        sw().setServerUserId(ask<int>(ServerConnector::createUser).value);
        return sw().getServerId();
    }

    std::vector<AnalyticsEvent> events;

private:
    template <class Value>
    static GameResult<Value> gameResult(WWWError error)
    {
        return {.error = error};
    }

    template <class Value>
    static GameResult<Value> gameResult(const Value& value, WWWError error)
    {
        return {value, error};
    }

    template <class Value>
    static GameResult<Value> gameResult(int status, const QByteArray& bytes, WWWError error)
    {
        return {{status, bytes}, error};
    }
};

/// A registered learner whose server is a fake.
class FakeServerTest : public ClientTest {
protected:
    static constexpr int ownId = 7;

    FakeServerTest()
    {
        BuildSettings::instance().overrideWith(server.settings());
        sw().setServerUserId(ownId);
    }

    FakeHttpServer::Request lastRequest() const { return server.requests().at(server.requests().size() - 1); }

    FakeHttpServer server;
};

/// The status and the bytes of a downloaded save.
using Download = std::pair<int, QByteArray>;
