// A learner plays online duels against a game server that goes away, forgets a duel or holds a newer copy of it, and
// wins one after a player above them has left. The opponents act through the app's own client under their user ids.
// The challenger who withdraws and the learner's second device are second apps: this test program again, running as a
// child process.

#include "duels/DuelSetup.h"
#include "duels/PVPController.h"
#include "duels/bot/Bot.h"
#include "duels/rules/DuelRules.h"
#include "duels/socket/SoketController.h"
#include "server/game/ServerConnector.h"
#include "server/http/WebLoader.h"
#include "storage/DBBehaviour.h"
#include "support/AppTest.h"
#include "support/ChildTest.h"
#include "support/DuelHubEntry.h"
#include "support/ExercisePlayer.h"
#include "support/FakeHttpServer.h"
#include "support/GameServer.h"
#include "support/SecondApp.h"
#include "support/SeriesStarter.h"
#include "ui/WinManager.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>
#include <QProcess>
#include <QThread>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// The folder in which the two apps of the withdrawal meet: the server's settings, the learner's id and the steps.
constexpr auto withdrawalVariable = "TARVELO_WITHDRAWING_PEER";
/// The same for the learner's second device.
constexpr auto secondDeviceVariable = "TARVELO_SECOND_DEVICE";
/// The same for the learner's second device that looks at a duel won on the first.
constexpr auto resultDeviceVariable = "TARVELO_RESULT_DEVICE";

void writeFile(const QString& path, const QByteArray& content = {})
{
    QFile file(path + ".part");
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    file.close();
    QFile::rename(path + ".part", path);
}

/// False after a minute of real time; the app's frames run meanwhile.
bool waitForFile(AppDriver& app, const QString& path)
{
    for (const QDeadlineTimer deadline(60'000); !QFile::exists(path); QThread::msleep(5)) {
        if (deadline.hasExpired())
            return false;
        app.step();
    }
    return true;
}

/// The learner's move on the open board, by taps: the first cell where it can start.
void playMoveOnBoard(AppDriver& app, ExercisePlayer& player, const ChallengesInfo& duel)
{
    for (int i = 0; i < ChallengesInfo::rows; ++i) {
        for (int j = 0; j < ChallengesInfo::columns; ++j) {
            if (DuelRules::moveOn(duel, i, j).questionCount == 0)
                continue;
            app.tap(QString("pvpWin/cell%1%2").arg(i).arg(j));
            if (app.currentWindow() == "TwoBtnPopUp")
                app.tap("TwoBtnPopUp/firstButton");
            player.finishSeries();
            app.runFor(1);
            if (app.currentWindow() == "DuelStat")
                app.tap("DuelStat/okButton");
            return;
        }
    }
    throw std::runtime_error("No cell can be played");
}

/// Starts the second app as a learner who is past the first-run choices, on the first app's server, in the duel hub.
void enterHubAs(AppDriver& app, const QString& folder, const QString& name, const std::function<void()>& seed = {})
{
    enterDuelHub(app, GameServer::readFile(folder + "/server.json"), name, "avatar_dog", seed);
}

class DuelJourneyServerRefusals : public AppTest {
protected:
    /// `throughGate`: the app's calls go through `gate`, which hands them to the server unless told otherwise. The
    /// push connection goes to the server itself.
    explicit DuelJourneyServerRefusals(bool throughGate = false)
    {
        serverFolder = app.switchDevice() + "-server";
        QDir().mkpath(serverFolder);
        server.emplace(serverFolder);
        app.settings << server->settings();
        if (throughGate) {
            const QString host = QJsonDocument::fromJson(server->settings())["server"]["host"].toString();
            gate.emplace();
            gate->answer(FakeHttpServer::relay(host.section(':', 1).toInt()));
            app.settings << QString(R"({"server": {"host": "127.0.0.1:%1"}})").arg(gate->port()).toUtf8();
        }
        app.seedReturningLearner();
        app.startInDuelHub();
        app.runUntil([] { return sw().getServerId() > 0; });
        app.waitFor("pvpChallengeWin");
    }

    /// The server's copy of a battle.
    ChallengesInfo stored(int serverId)
    {
        std::optional<ChallengesInfo> copy;
        bool answered = false;
        ServerConnector::GetBattleData(serverId, [&](const std::optional<ChallengesInfo>& duel, WWWError) {
            copy = duel;
            answered = true;
        });
        app.runUntil([&] { return answered; });
        if (!copy)
            throw std::runtime_error("The server holds no such battle");
        return *copy;
    }

    WWWError store(const ChallengesInfo& duel)
    {
        std::optional<WWWError> result;
        ServerConnector::setButtleStep(duel, [&](WWWError error) { result = error; });
        app.runUntil([&] { return result.has_value(); });
        return *result;
    }

    /// The duel place that the server tells, which the app then keeps.
    int placeFromServer()
    {
        bool answered = false;
        ServerConnector::UpdatePvpPos([&](WWWError) { answered = true; });
        app.runUntil([&] { return answered; });
        return sw().getOnlineRaitingPos();
    }

    /// Runs `action` with the server user id of someone else on this device, who then acts on the server.
    template <class Action>
    void as(int serverId, Action action)
    {
        const int own = sw().getServerId();
        sw().setServerUserId(serverId);
        action();
        sw().setServerUserId(own);
    }

    /// The side whose turn it is answers the first cell where its move can start, every answer right.
    static void playFirstMove(ChallengesInfo& duel)
    {
        if (duel.isWaiting()) {
            duel.stateType = StateType::TurnPlayer2Atack;
            return;
        }
        for (int i = 0; i < ChallengesInfo::rows; ++i) {
            for (int j = 0; j < ChallengesInfo::columns; ++j) {
                const DuelMove move = DuelRules::moveOn(duel, i, j);
                if (move.questionCount == 0)
                    continue;
                std::vector<QuestionAnswer> answers;
                for (const QuestionAnswer& asked : move.questions)
                    answers.emplace_back(asked.questionId, asked.questionId, false, 3000, 0);
                for (const char* word : {"dog", "house", "cat", "water"}) {
                    if (std::ssize(answers) < move.questionCount) {
                        const QString id = SeriesStarter::courseWord(word).questionId;
                        answers.emplace_back(id, id, false, 3000, 0);
                    }
                }
                DuelRules::applySeries(duel, i, j, answers);
                return;
            }
        }
        throw std::runtime_error("No cell can be played");
    }

    static ChallengePtr duelWith(const QString& name)
    {
        for (const ChallengePtr& duel : PVPController::instance().getAllChallenges()) {
            if (duel->enemyName() == name)
                return duel;
        }
        return nullptr;
    }

    /// The opponent plays their whole turn on the server, each move stored on its own, and the learner's app hears
    /// of it.
    void opponentMoves(const UserInfo& opponent, const ChallengePtr& duel)
    {
        as(opponent.serverId, [&] {
            ChallengesInfo copy = stored(duel->serverId);
            while (copy.isCurrent() && copy.isMyTurn()) {
                playFirstMove(copy);
                ASSERT_EQ(store(copy), WWWError::None);
            }
        });
        PVPController::instance().UpdateChallenges();
        app.runUntil([&] { return duel->isMyTurn(); });
        // Until the pushes of those moves have been heard too.
        app.runFor(2);
    }

    /// A duel against a new player, who has accepted it and attacked: the learner is to defend.
    std::pair<UserInfo, ChallengePtr> duelAwaitingDefence(const QString& name)
    {
        const UserInfo opponent = DuelSetup::registerPlayer(app, name);
        PVPController::instance().CreateChallenge(opponent, false);
        app.runUntil([&] { return bool(duelWith(name)); });
        const ChallengePtr duel = duelWith(name);
        opponentMoves(opponent, duel);
        app.runUntil([&] { return duel->isIDeffence(); });
        return {opponent, duel};
    }

    /// The player deletes their account.
    void deletePlayer(int serverId)
    {
        as(serverId, [&] {
            bool deleted = false;
            WebLoader::sendRequestDelete(ServerConnector::url() + "/users/" + QString::number(serverId),
                                         [&](const WebReply&) { deleted = true; });
            app.runUntil([&] { return deleted; });
        });
    }

    /// The opponent builds a tower next to the learner's cells that one more right answer takes, and the learner's
    /// app hears of it.
    void towerAboutToFall(const UserInfo& opponent, const ChallengePtr& duel)
    {
        as(opponent.serverId, [&] {
            ChallengesInfo copy = stored(duel->serverId);
            MapElementInfo& tower = copy.mapElements[1][3];
            tower.state = MapElemState::MapElemTower;
            tower.towerAtaks = 5;
            copy.turnPlayer2 += 1;
            ASSERT_EQ(store(copy), WWWError::None);
        });
        PVPController::instance().UpdateChallenges();
        app.runUntil([&] { return duel->mapElements[1][3].isTower(); });
        app.settle();
    }

    void attackTower()
    {
        app.tap("pvpWin/cell13");
        app.tap("TwoBtnPopUp/firstButton");
        player.finishSeries();
        app.runFor(1);
    }

    void openBoard(const ChallengePtr& duel)
    {
        WinManager::instance().ActiveCurrent();
        app.settle();
        app.tapText(duel->enemyName());
        ASSERT_EQ(app.currentWindow(), "pvpWin");
    }

    void playMove(const ChallengesInfo& duel) { playMoveOnBoard(app, player, duel); }

    /// The pop-up of a failed call, whichever failure it names.
    void dismissConnectionProblem()
    {
        ASSERT_EQ(app.currentWindow(), "TextPopUp");
        app.tap("TextPopUp/okButton");
    }

    void expectPopUp(const char* title, const char* text)
    {
        ASSERT_EQ(app.currentWindow(), "TextPopUp");
        EXPECT_EQ(app.text("TextPopUp/title"), localize(title).toUpper());
        EXPECT_EQ(app.text("TextPopUp/text"), localize(text));
        app.tap("TextPopUp/okButton");
    }

    /// Leaves the server's settings and the learner's id where a second app finds them.
    void meetInFolder() const
    {
        writeFile(serverFolder + "/server.json", server->settings());
        writeFile(serverFolder + "/learner.id", QByteArray::number(sw().getServerId()));
    }

    std::optional<GameServer> server;
    std::optional<FakeHttpServer> gate;
    ExercisePlayer player{app};
    QString serverFolder;
};

class DuelJourneyBehindAGate : public DuelJourneyServerRefusals {
protected:
    DuelJourneyBehindAGate() : DuelJourneyServerRefusals(true) {}
};

TEST_F(DuelJourneyBehindAGate, AMoveThatFailsAfterTheLearnerHasLeftTheBoardLeavesThemWhereTheyAre)
{
    auto [opponent, duel] = duelAwaitingDefence("Марина");
    openBoard(duel);
    // The move goes out and its answer takes its time, while the learner goes on: frames no longer wait for calls.
    gate->answer("/battles/", FakeHttpServer::hang());
    app.patience = 0;
    playMove(*duel);
    ASSERT_EQ(app.currentWindow(), "pvpWin");
    // The attack that the defence leads to can wait.
    app.tap("pvpWin/backButton");
    app.tap("TwoBtnPopUp/secondButton");
    app.tap("pvpChallengeWin/backButton");
    ASSERT_EQ(app.currentWindow(), "MainWin");

    gate->answerHanging(FakeHttpServer::reply(500));
    app.runUntil([&] { return duel->isIDeffence(); });
    app.settle();
    dismissConnectionProblem();
    EXPECT_EQ(app.currentWindow(), "MainWin");
    EXPECT_EQ(duel->turnPlayer1, 0);
}

TEST_F(DuelJourneyServerRefusals, AMoveTheServerDidNotTakeStaysToBePlayedAgainAndAWinCountsOnceStored)
{
    auto [opponent, duel] = duelAwaitingDefence("Марина");
    openBoard(duel);

    server->stop();
    playMove(*duel);
    dismissConnectionProblem();
    EXPECT_EQ(app.currentWindow(), "pvpWin");
    EXPECT_EQ(app.text("pvpWin/titleLabel"), localize("str_pvp_yourDeffence"));
    EXPECT_EQ(duel->turnPlayer1, 0);
    EXPECT_TRUE(duel->isIDeffence());

    server->start();
    playMove(*duel);
    EXPECT_EQ(app.currentWindow(), "pvpWin");
    EXPECT_EQ(app.text("pvpWin/titleLabel"), localize("str_pvp_yourTurn"));
    EXPECT_EQ(stored(duel->serverId).turnPlayer1, 1);

    towerAboutToFall(opponent, duel);
    server->stop();
    attackTower();
    dismissConnectionProblem();
    EXPECT_EQ(app.currentWindow(), "pvpWin") << "back on the board";
    EXPECT_TRUE(duel->isCurrent());
    EXPECT_EQ(sw().getPvPVins(), 0);
    EXPECT_THAT(app.sentEvents("turn_base_end"), IsEmpty());

    server->start();
    attackTower();
    app.waitFor("PvpResult");
    EXPECT_TRUE(duel->isWin());
    EXPECT_TRUE(stored(duel->serverId).isWin());
    EXPECT_EQ(sw().getPvPVins(), 1);
    EXPECT_THAT(app.sentEvents("turn_base_end"), SizeIs(1));
}

TEST_F(DuelJourneyServerRefusals, AWithdrawnChallengeLeavesAtTheNextFetchAndADuelWithADeletedPlayerWithAWord)
{
    // A player challenges the learner and withdraws. The server holds no bot duel either, nor a rating battle that it
    // has yet to number.
    const UserInfo challenger = DuelSetup::registerPlayer(app, "Ана");
    int id = 0;
    ServerConnector::createButtle(PVPController::initAndGetNewChallenge(challenger, true),
                                  [&](int made, WWWError) { id = made; });
    app.runUntil([&] { return id != 0; });
    PVPController::instance().UpdateChallenges();
    app.runUntil([] { return bool(duelWith("Ана")); });
    PVPController::instance().CreateChallenge(*Bot::getBot(), false);
    ChallengesInfo unsent = PVPController::initAndGetOfflinePvp(DuelSetup::stranger("Óscar"));
    unsent.id = "notsentyet01";
    PVPController::instance().AddChallenge(unsent);
    ServerConnector::DeleteMatch(id, {});
    app.runFor(1);
    WinManager::instance().ActiveCurrent();
    app.settle();
    ASSERT_TRUE(app.seesText("Ана"));

    PVPController::instance().UpdateChallenges();
    app.runUntil([&] { return !PVPController::instance().getChallengeByServerId(id); });
    app.settle();
    EXPECT_FALSE(app.seesText("Ана"));
    EXPECT_EQ(PVPController::instance().getAllChallenges().size(), 2u);
    EXPECT_TRUE(PVPController::instance().getChallengeById(unsent.id));

    // An opponent deletes their account while the learner is to move.
    auto [opponent, duel] = duelAwaitingDefence("Bruno");
    openBoard(duel);
    deletePlayer(opponent.serverId);
    playMove(*duel);
    expectPopUp("str_pvp_duel", "str_pvp_advice_over");
    EXPECT_EQ(app.currentWindow(), "pvpChallengeWin");
    EXPECT_FALSE(duelWith("Bruno"));
    EXPECT_FALSE(app.seesText("Bruno"));
}

TEST_F(DuelJourneyServerRefusals, AChallengeAnsweredOnTheOtherDeviceShowsAsStoredWhenAcceptedAgain)
{
    const UserInfo challenger = DuelSetup::registerPlayer(app, "Ана");
    ChallengesInfo challenge = PVPController::initAndGetNewChallenge(challenger, true);
    ServerConnector::createButtle(challenge, [&](int made, WWWError) { challenge.serverId = made; });
    app.runUntil([&] { return challenge.serverId != 0; });
    PVPController::instance().UpdateChallenges();
    app.runUntil([] { return bool(duelWith("Ана")); });
    WinManager::instance().ActiveCurrent();
    app.settle();
    // The learner's other device accepts and attacks, and no push of it comes here.
    SoketController::instance().Disconnect();
    for (int move = 0; move < 2; ++move) {
        playFirstMove(challenge);
        ASSERT_EQ(store(challenge), WWWError::None);
    }

    app.tapText("Ана");
    app.tap("AcceptChallengePopup/yesButton");
    app.runUntil([] { return !duelWith("Ана")->isWaiting(); });
    app.settle();
    EXPECT_EQ(app.currentWindow(), "pvpChallengeWin");
    EXPECT_EQ(duelWith("Ана")->ToString(), stored(challenge.serverId).ToString());
    EXPECT_TRUE(app.seesText(localize("str_pvp_ememyTurnShort")));
}

TEST_F(DuelJourneyServerRefusals, AChallengeWithdrawnInTheChallengersAppCannotBeAccepted)
{
    meetInFolder();
    const SecondApp challenger(withdrawalVariable, serverFolder, "DuelJourneyWithdrawingPeer.*");
    ASSERT_TRUE(waitForFile(app, serverFolder + "/challenged")) << "no challenge came";
    PVPController::instance().UpdateChallenges();
    app.runUntil([] { return bool(duelWith("Bruno")); });
    WinManager::instance().ActiveCurrent();
    app.settle();
    writeFile(serverFolder + "/withdraw");
    ASSERT_TRUE(waitForFile(app, serverFolder + "/withdrawn"));

    app.tapText("Bruno");
    ASSERT_EQ(app.currentWindow(), "AcceptChallengePopup");
    app.tap("AcceptChallengePopup/yesButton");
    app.runFor(1);
    expectPopUp("str_pvp_duel", "str_pvp_advice_over");
    EXPECT_EQ(app.currentWindow(), "pvpChallengeWin");
    EXPECT_FALSE(duelWith("Bruno"));
    EXPECT_FALSE(app.seesText("Bruno"));
}

/// The challenger's app in the journey above: challenges the learner by id, and withdraws when told to.
CHILD_TEST(DuelJourneyWithdrawingPeer, ChallengesThenWithdraws, withdrawalVariable)
{
    const QString folder = qEnvironmentVariable(withdrawalVariable);
    AppDriver app;
    enterHubAs(app, folder, "Bruno");

    app.tap("byIdButton");
    app.type("inputField", QString::fromUtf8(GameServer::readFile(folder + "/learner.id")));
    app.tap("PvpIdMatchingPopup/okButton");
    app.waitFor("PlayerFound");
    app.tap("PlayerFound/okButton");
    app.runUntil([] { return !PVPController::instance().getAllChallenges().empty(); });
    app.settle();
    writeFile(folder + "/challenged");

    ASSERT_TRUE(waitForFile(app, folder + "/withdraw"));
    app.tap("pvpChallengeWin/removeBattleButton");
    app.tapText(localize("str_battle_btn_remove"));
    app.runUntil([] { return PVPController::instance().getAllChallenges().empty(); });
    writeFile(folder + "/withdrawn");

    ASSERT_TRUE(waitForFile(app, folder + "/stop"));
    app.quit();
    EXPECT_THAT(app.log.takeProblems(), testing::IsEmpty());
}

TEST_F(DuelJourneyServerRefusals, AStaleCopyFromASecondDeviceIsRefusedAndTheNewerMovesStay)
{
    auto [opponent, duel] = duelAwaitingDefence("Марина");
    // The learner's second device opens the board to defend, and then hears nothing more.
    meetInFolder();
    const SecondApp secondDevice(secondDeviceVariable, serverFolder, "DuelJourneySecondDevice.*");
    ASSERT_TRUE(waitForFile(app, serverFolder + "/ready")) << "the second device did not open the board";

    // Meanwhile the learner defends and attacks on this device, and the opponent defends and attacks.
    openBoard(duel);
    playMove(*duel);
    playMove(*duel);
    ASSERT_EQ(duel->turnPlayer1, 2);
    opponentMoves(opponent, duel);
    const ChallengesInfo newest = stored(duel->serverId);
    ASSERT_EQ(newest.turnPlayer2, 3);

    // The second device plays the defence that it still shows: the server refuses it and keeps both newer moves,
    // and the board there shows the duel as the server holds it.
    writeFile(serverFolder + "/play");
    ASSERT_TRUE(waitForFile(app, serverFolder + "/played"));
    EXPECT_EQ(stored(duel->serverId).ToString(), newest.ToString()) << "both sides' newer moves stay";
    EXPECT_EQ(GameServer::readFile(serverFolder + "/played"), newest.ToString().toUtf8());
    EXPECT_EQ(GameServer::readFile(serverFolder + "/title"), localize("str_pvp_yourDeffence").toUtf8());
}

/// The learner's second device in the journey above, under the same server user: it opens the board when the
/// learner is to defend, loses its push connection, and plays the defence when told to.
CHILD_TEST(DuelJourneySecondDevice, DefendsOnAStaleBoard, secondDeviceVariable)
{
    const QString folder = qEnvironmentVariable(secondDeviceVariable);
    const int learner = GameServer::readFile(folder + "/learner.id").toInt();
    AppDriver app;
    ExercisePlayer player(app);
    enterHubAs(app, folder, "Лена", [learner] { sw().setServerUserId(learner); });
    ASSERT_EQ(sw().getServerId(), learner);
    app.runUntil([] { return PVPController::instance().getAllChallenges().size() == 1; });
    const ChallengePtr duel = PVPController::instance().getAllChallenges().front();
    app.runUntil([&] { return duel->isIDeffence(); });
    WinManager::instance().ActiveCurrent();
    app.settle();
    app.tapText("Марина");
    ASSERT_EQ(app.currentWindow(), "pvpWin");
    SoketController::instance().Disconnect();
    app.runFor(1);
    writeFile(folder + "/ready");

    ASSERT_TRUE(waitForFile(app, folder + "/play"));
    EXPECT_EQ(duel->turnPlayer1, 0) << "the board is stale";
    playMoveOnBoard(app, player, *duel);
    app.runUntil([&] { return duel->turnPlayer1 == 2; });
    app.settle();
    EXPECT_EQ(app.currentWindow(), "pvpWin");
    writeFile(folder + "/title", app.text("pvpWin/titleLabel").toUtf8());
    writeFile(folder + "/played", duel->ToString().toUtf8());

    ASSERT_TRUE(waitForFile(app, folder + "/stop"));
    app.quit();
    EXPECT_THAT(app.log.takeProblems(), testing::IsEmpty());
}

TEST_F(DuelJourneyServerRefusals, AWinShowsThePlacesGainedAlikeOnBothDevicesAfterAPlayerAboveHasLeft)
{
    // Two players stand above the learner, who has no points yet.
    const UserInfo leaving = DuelSetup::registerPlayer(app, "Ана");
    const UserInfo above = DuelSetup::registerPlayer(app, "Óscar");
    const auto givePoints = [&](const UserInfo& player, int points) {
        as(player.serverId, [&] {
            std::optional<WWWError> result;
            ServerConnector::addPvpScore(points, [&](WWWError error) { result = error; });
            app.runUntil([&] { return result.has_value(); });
            ASSERT_EQ(*result, WWWError::None);
        });
    };
    givePoints(leaving, 500);
    // Fewer than the 100 of a fallen tower.
    givePoints(above, 50);
    ASSERT_EQ(placeFromServer(), 3);
    auto [opponent, duel] = duelAwaitingDefence("Марина");
    openBoard(duel);
    playMove(*duel);

    // The player at the top leaves while the duel runs, and this device does not hear of it: the learner is second.
    deletePlayer(leaving.serverId);
    ASSERT_EQ(sw().getOnlineRaitingPos(), 3);
    // Meanwhile the learner's second device, under the same player, waits in the hub.
    meetInFolder();
    const SecondApp secondDevice(resultDeviceVariable, serverFolder, "DuelJourneyResultDevice.*");
    ASSERT_TRUE(waitForFile(app, serverFolder + "/ready")) << "the second device did not come";

    // The fallen tower lifts the learner past the one above, from second place to first.
    towerAboutToFall(opponent, duel);
    attackTower();
    app.waitFor("PvpResult");
    ASSERT_TRUE(duel->isWin());
    EXPECT_EQ(sw().getOnlineRaitingPos(), 1);
    EXPECT_EQ(app.text("PvpResult/newRaitingValue"), "+1");
    writeFile(serverFolder + "/won");
    ASSERT_TRUE(waitForFile(app, serverFolder + "/shown")) << "the second device showed no result";
    EXPECT_EQ(GameServer::readFile(serverFolder + "/shown"), "+1") << "on the second device";
}

/// The learner's second device in the journey above, under the same server user: it waits in the hub while the duel
/// is won on the other device, comes back to the foreground, and shows the result in whichever way it comes.
CHILD_TEST(DuelJourneyResultDevice, ShowsTheDuelWonElsewhere, resultDeviceVariable)
{
    const QString folder = qEnvironmentVariable(resultDeviceVariable);
    const int learner = GameServer::readFile(folder + "/learner.id").toInt();
    AppDriver app;
    enterHubAs(app, folder, "Лена", [learner] { sw().setServerUserId(learner); });
    const auto onlyDuel = [] {
        const auto& duels = PVPController::instance().getAllChallenges();
        return duels.size() == 1 ? duels.front() : nullptr;
    };
    app.runUntil([&] { return bool(onlyDuel()); });
    app.runFor(1);
    writeFile(folder + "/ready");

    ASSERT_TRUE(waitForFile(app, folder + "/won"));
    app.setFocused(false);
    app.setFocused(true);
    app.runUntil([&] { return onlyDuel() && !onlyDuel()->isCurrent(); });
    app.settle();
    // By itself, or from the duel's row in the hub.
    if (app.currentWindow() != "PvpResult")
        app.tapText("Марина");
    app.waitFor("PvpResult");
    app.runUntil([&] { return !app.text("PvpResult/newRaitingValue").isEmpty(); });
    writeFile(folder + "/shown", app.text("PvpResult/newRaitingValue").toUtf8());

    ASSERT_TRUE(waitForFile(app, folder + "/stop"));
    app.quit();
    EXPECT_THAT(app.log.takeProblems(), testing::IsEmpty());
}

} // namespace
