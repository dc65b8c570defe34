// Two learners play each other through one shared game server. The server and the second app run as child
// processes: the second app is this test program again, running the opponent below.

#include "duels/PVPController.h"
#include "duels/board/PvpWin.h"
#include "duels/chat/Chat.h"
#include "duels/rules/DuelRules.h"
#include "server/game/ServerConnector.h"
#include "storage/DBBehaviour.h"
#include "support/AppTest.h"
#include "support/ChildTest.h"
#include "support/DuelHubEntry.h"
#include "support/ExercisePlayer.h"
#include "support/FakeTranslationService.h"
#include "support/GameServer.h"
#include "support/SecondApp.h"
#include "ui/Localize.h"
#include "ui/UIManager.h"
#include "ui/WinManager.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

using testing::ElementsAre;
using testing::SizeIs;

namespace {

/// Where the opponent finds the server's settings, and leaves its user id.
constexpr auto peerFolderVariable = "TARVELO_DUEL_PEER";
const QString serverSettingsFile = "server.json";
const QString peerIdFile = "peer.id";
const QString stopFile = "stop";
const QString learnerIdFile = "learner.id";

const QString learnerName = "Лена";
const QString opponentName = "Bruno";
const QString greeting = "Привет 👋 Как дела?";
const QString reply = "Всё отлично! Удачи 🍀🙂";
const QString unsent = "Ты тут? 🤔";
/// 400 characters, which take more bytes than a push can carry.
const QString longReply =
    QString("Сегодня выучила двадцать новых слов и сыграла три дуэли. ").repeated(7).left(399) + "!";
const QString afterLongReply = "Пока 👋";

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path + ".part");
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    file.close();
    QFile::rename(path + ".part", path);
}

/// A learner of either app: reaches the duel hub as a server user, and plays whatever duel is due by real taps.
class DuelPlayer {
public:
    explicit DuelPlayer(AppDriver& app) : app(app) {}

    void enterHub(const QByteArray& serverSettings, const QString& name, const QString& avatar)
    {
        enterDuelHub(app, serverSettings, name, avatar);
    }

    /// For what only the other app or the server can bring about. False after a minute of real time.
    bool waitFor(const std::function<bool()>& condition, int seconds = 60)
    {
        for (const QDeadlineTimer deadline(seconds * 1000); !condition(); QThread::msleep(2)) {
            if (deadline.hasExpired())
                return false;
            app.step();
        }
        return true;
    }

    static ChallengePtr duelWith(const QString& name, bool current = true)
    {
        for (const ChallengePtr& duel : PVPController::instance().getAllChallenges()) {
            if (duel->enemyName() == name && duel->isCurrent() == current && !duel->isOfflinePvp)
                return duel;
        }
        return nullptr;
    }

    /// Plays the opponent's side for up to five minutes, until the learner's app leaves a file named "stop" in
    /// `folder`: closes what comes up by itself, and opens and plays the duel against the learner whenever a move is
    /// due. `act` is offered each window first, and tells whether it took the step. False when no stop came.
    bool playUntilStopped(const QString& folder, const std::function<bool(const QString&)>& act)
    {
        const auto isStopped = [&] { return QFile::exists(folder + '/' + stopFile); };
        for (const QDeadlineTimer deadline(std::chrono::minutes(5)); !isStopped() && !deadline.hasExpired();) {
            QThread::msleep(5);
            app.step();
            const QString window = app.currentWindow();
            const ChallengePtr duel = duelWith(learnerName);
            if (closeNotice(window) || act(window))
                continue;
            if (window == "pvpChallengeWin" && duel && duel->isMyTurn()) {
                app.tapText(learnerName);
            } else if (window == "pvpWin" && duel && duel->isMyTurn()) {
                playMove(*duel);
                ++movesPlayed;
            } else if (window == "pvpWin" && !duel) {
                app.tap("pvpWin/backButton");
            }
        }
        return isStopped();
    }

    /// Closes what comes up by itself on the opponent's side: notices, offers, results, and the message about a move
    /// made while the server was down, which is then to be played again. False when `window` is none of these.
    bool closeNotice(const QString& window)
    {
        if (window == "ServerMessagePopup" || window == "SendMessageOfferPopup" || window == "AddFavoritePopup")
            app.back();
        else if (window == "PvpResult")
            app.tap("PvpResult/okButton");
        else if (window == "TextPopUp")
            app.tap("TextPopUp/okButton");
        else
            return false;
        return true;
    }

    /// One move on the open board: the first cell where the move that is due can start.
    void playMove(const ChallengesInfo& duel)
    {
        const auto [i, j] = cellToPlay(duel);
        app.tap(QString("pvpWin/cell%1%2").arg(i).arg(j));
        if (app.currentWindow() == "TwoBtnPopUp")
            app.tap("TwoBtnPopUp/okButton");
        player.finishSeries();
        if (app.currentWindow() == "DuelStat")
            app.tap("DuelStat/okButton");
    }

    AppDriver& app;
    ExercisePlayer player{app};
    /// By `playUntilStopped`.
    int movesPlayed = 0;

private:
    static std::pair<int, int> cellToPlay(const ChallengesInfo& duel)
    {
        for (int i = 0; i < ChallengesInfo::rows; ++i) {
            for (int j = 0; j < ChallengesInfo::columns; ++j) {
                if (DuelRules::moveOn(duel, i, j).questionCount > 0)
                    return {i, j};
            }
        }
        throw std::runtime_error("No cell can be played");
    }
};

/// The opponent's start: into the hub of the learner's server, leaving its user id there for the learner. Returns the
/// folder that the two apps share, empty when the opponent was started otherwise.
QString enterAsOpponent(DuelPlayer& me)
{
    const QString folder = qEnvironmentVariable(peerFolderVariable);
    if (folder.isEmpty())
        return folder;
    me.enterHub(readFile(folder + '/' + serverSettingsFile), opponentName, "avatar_dog");
    writeFile(folder + '/' + peerIdFile, QByteArray::number(sw().getServerId()));
    return folder;
}

/// The player's row in the open rating window; empty when it is not listed.
Node ratingRow(const AppDriver& app, const QString& name)
{
    for (const Node& label : app.findAll("RatingWin/playerName")) {
        if (Label(label).text() == name)
            return label.parent();
    }
    return {};
}

class DuelJourneyTwoApps : public AppTest {
protected:
    /// `peerTest` is the child test that plays the opponent.
    explicit DuelJourneyTwoApps(const QString& peerTest = "DuelJourneyPeer.PlaysWhateverComes")
    {
        _peerFolder = app.switchDevice() + "-shared";
        QDir().mkpath(_peerFolder);
        _server.emplace(_peerFolder);
        writeFile(_peerFolder + '/' + serverSettingsFile, _server->settings());
        _peer.emplace(peerFolderVariable, _peerFolder, peerTest);
    }

    int opponentId() const
    {
        const QString file = _peerFolder + '/' + peerIdFile;
        for (const QDeadlineTimer deadline(60'000); !QFile::exists(file) && !deadline.hasExpired();)
            QThread::msleep(20);
        return readFile(file).toInt();
    }

    void challengeFound()
    {
        app.waitFor("PlayerFound");
        EXPECT_EQ(app.text("PlayerFound/playerName"), opponentName);
        app.tap("PlayerFound/okButton");
    }

    /// Challenges the opponent by id, and waits for the first move, which is theirs.
    bool challengeAccepted(int opponent)
    {
        app.tap("byIdButton");
        app.type("inputField", QString::number(opponent));
        app.tap("PvpIdMatchingPopup/okButton");
        challengeFound();
        return me.waitFor([] {
            const ChallengePtr duel = DuelPlayer::duelWith(opponentName);
            return duel && !duel->isWaiting() && duel->isMyTurn();
        });
    }

    FakeTranslationService translator;
    QString _peerFolder;
    std::optional<GameServer> _server;
    /// The opponent, who goes first of these, once told to stop.
    std::optional<SecondApp> _peer;
    DuelPlayer me{app};
};

TEST_F(DuelJourneyTwoApps, TwoLearnersChallengeChatAndPlayADuelToItsEndThroughOneServer)
{
    // The opponent comes first, and so stands above the learner in the rating.
    const int opponent = opponentId();
    ASSERT_GT(opponent, 0);
    app.settings << translator.settings();
    translator.knows("ru", {"All ", "Great! Good luck 🍀🙂"});
    me.enterHub(_server->settings(), learnerName, "avatar_cat");

    // The opponent declines the first challenge, which then leaves the list instead of showing as a defeat.
    app.tap("randomButton");
    challengeFound();
    ASSERT_TRUE(me.waitFor([] { return DuelPlayer::duelWith(opponentName) != nullptr; }));
    ASSERT_TRUE(me.waitFor([] { return !DuelPlayer::duelWith(opponentName); }));
    EXPECT_FALSE(DuelPlayer::duelWith(opponentName, false));

    // The second, by id, is accepted; the opponent attacks first.
    ASSERT_TRUE(challengeAccepted(opponent));
    const ChallengePtr duel = DuelPlayer::duelWith(opponentName);
    app.tapText(opponentName);
    ASSERT_EQ(app.currentWindow(), "pvpWin");

    // Chat from the board, both ways. The reply shows on the board's badge, and makes the opponent a favourite.
    app.tap("pvpWin/chatButton");
    app.type("messageInput", greeting);
    app.tap("Chat/sendButton");
    ASSERT_TRUE(app.seesText(greeting));
    EXPECT_TRUE(app.sees("Chat/unseenMark"));
    app.tap("Chat/backButton");
    ASSERT_TRUE(me.waitFor([&] { return app.sees("pvpWin/chatBadge"); })) << "no reply came";
    EXPECT_TRUE(favoritesWorker().isAllreadyInFavorites(opponent));
    app.tap("pvpWin/chatButton");
    ASSERT_TRUE(me.waitFor([&] { return app.seesText(reply); }));
    EXPECT_FALSE(app.sees("Chat/unseenMark")) << "the opponent has read the greeting";
    // A bubble in Russian is translated into English, and can then be spoken.
    int translated = 0;
    for (const Node& message : app.findAll("Chat/message")) {
        if (Label(message).text() == reply) {
            ++translated;
            app.waitFor("Chat/translateButton");
            app.tap(message.parent().find("translateButton"));
            EXPECT_TRUE(me.waitFor([&] { return app.seesText("all great! good luck 🍀🙂"); }));
            EXPECT_TRUE(app.canTap(message.parent().find("speakButton")));
            EXPECT_EQ(translator.lastBody()["target"].toString(), "en");
        }
    }
    EXPECT_EQ(translated, 1);
    app.tap("Chat/backButton");
    EXPECT_FALSE(app.sees("pvpWin/chatBadge"));

    int moves = 0;
    bool restarted = false;
    while (duel->isCurrent()) {
        ASSERT_TRUE(me.waitFor([&] { return duel->isMyTurn() || !duel->isCurrent(); }, 120))
            << "the opponent's move did not arrive";
        if (!duel->isCurrent())
            break;
        me.playMove(*duel);
        // The server goes down and comes back between two moves; the apps reconnect by themselves.
        if (++moves == 2 && !restarted) {
            _server->stop();
            // Meanwhile a message cannot go: it does not stay as sent, and is back in the input.
            app.tap("pvpWin/chatButton");
            app.type("messageInput", unsent);
            app.tap("Chat/sendButton");
            app.waitFor("TextPopUp");
            app.tap("TextPopUp/okButton");
            EXPECT_FALSE(app.seesText(unsent));
            EXPECT_EQ(app.text("Chat/messageInput"), unsent);
            app.tap("Chat/backButton");
            _server->start();
            restarted = true;
        }
    }
    EXPECT_TRUE(restarted);
    while (app.currentWindow() == "pvpWin" || app.currentWindow() == "pvpChallengeWin")
        app.tap(app.currentWindow() + "/backButton");
    app.waitFor("PvpResult");
    const int duelWins = duel->isWin() ? 1 : 0;
    EXPECT_EQ(sw().getPvPVins(), duelWins);
    app.tap("PvpResult/okButton");
    // Both answer every question right, so the answer times decide, and under load either may be the quicker. A win
    // brings a new halo and the duel leaderboard over the hub.
    for (const QString close : {"getOreol/okButton", "PvpRaiting/backButton", "pvpChallengeWin/backButton"}) {
        if (app.currentWindow() == close.section('/', 0, 0))
            app.tap(close);
    }

    // A rating battle against the opponent's record, won with every answer right, lifts the learner above them.
    app.tap("ratingButton");
    app.runUntil([&] { return ratingRow(app, opponentName) && ratingRow(app, learnerName); });
    app.runFor(2);
    const auto rowOf = [&](const QString& name) { return ratingRow(app, name); };
    const auto placeOf = [&](const QString& name) { return Label(rowOf(name).find("place")).text().toInt(); };
    ASSERT_LT(placeOf(opponentName), placeOf(learnerName));
    app.tap(rowOf(opponentName).find("rowButton"));
    me.player.finishSeries();
    app.waitFor("PvpResult");
    EXPECT_EQ(sw().getPvPVins(), duelWins + 1);
    app.tap("PvpResult/okButton");
    app.runUntil([&] { return rowOf(learnerName) && placeOf(learnerName) < placeOf(opponentName); });

    // Both challenges, both messages, and the one partner made a favourite by the chat.
    EXPECT_THAT(app.sentEvents("turn_base_start"), ElementsAre("", ""));
    EXPECT_THAT(app.sentEvents("first_rating_tap"), ElementsAre(""));
    EXPECT_THAT(app.sentEvents("send_chat_message"), ElementsAre("", ""));
    EXPECT_THAT(app.sentEvents("user_added_to_favorite"), ElementsAre("from_chat=bool:true"));
    EXPECT_THAT(app.sentEvents("turn_base_end"), SizeIs(duelWins));
    EXPECT_THAT(app.sentEvents("raiting_battle_start"),
                ElementsAre("rating_course_number=int:1, mode_id=QString:variantsMode"));
    EXPECT_THAT(app.sentEvents("raiting_battle_end"),
                ElementsAre("rating_course_number=int:1, mode_id=QString:variantsMode, end_stat=QString:win"));
}

/// The opponent's side. It is run only by the journey above, as a child process.
CHILD_TEST(DuelJourneyPeer, PlaysWhateverComes, peerFolderVariable)
{
    const QString folder = qEnvironmentVariable(peerFolderVariable);
    ASSERT_FALSE(folder.isEmpty());
    AppDriver app;
    DuelPlayer me(app);
    me.enterHub(readFile(folder + '/' + serverSettingsFile), opponentName, "avatar_dog");
    // A record of 7 of 10 in the rating, to be beaten.
    app.tap("pvpChallengeWin/backButton");
    app.tap("ratingButton");
    app.runUntil([&] { return bool(ratingRow(app, opponentName)); });
    app.runFor(2);
    app.tap(ratingRow(app, opponentName).find("rowButton"));
    app.tap("ChangeRaitingType/variantsButton");
    me.player.finishSeries({2, 5, 9});
    ASSERT_EQ(sw().getPvpRightAnswersCoint(), 7);
    app.tap("RatingWin/backButton");
    app.tap("duelsButton");
    writeFile(folder + '/' + peerIdFile, QByteArray::number(sw().getServerId()));

    int invitations = 0;
    bool replied = false;
    EXPECT_TRUE(me.playUntilStopped(folder, [&](const QString& window) {
        if (window == "AcceptChallengePopup") {
            app.tap(++invitations == 1 ? "AcceptChallengePopup/noButton" : "AcceptChallengePopup/yesButton");
        } else if (window == "pvpWin" && app.sees("pvpWin/chatBadge") && !replied) {
            app.tap("pvpWin/chatButton");
        } else if (window == "Chat" && app.seesText(greeting)) {
            app.type("messageInput", reply);
            app.tap("Chat/sendButton");
            replied = app.seesText(reply);
            app.runFor(1);
            app.tap("Chat/backButton");
        } else {
            return false;
        }
        return true;
    }));
    EXPECT_EQ(invitations, 2);
    EXPECT_TRUE(replied);
    app.quit();
    EXPECT_THAT(app.log.takeProblems(), testing::IsEmpty());
}

/// The opponent answers at length while the learner's chat is open.
class ChatJourneyTwoApps : public DuelJourneyTwoApps {
protected:
    ChatJourneyTwoApps() : DuelJourneyTwoApps("DuelJourneyPeer.AnswersAtLength") {}
};

TEST_F(ChatJourneyTwoApps, ALongMessageArrivesWholeWhileTheChatIsOpen)
{
    ASSERT_EQ(longReply.size(), 400);
    const int opponent = opponentId();
    ASSERT_GT(opponent, 0);
    me.enterHub(_server->settings(), learnerName, "avatar_cat");
    const Ref<Chat> chat = Chat::open(opponent, opponentName, 0);
    app.waitFor("Chat/messageInput");
    app.type("messageInput", greeting);
    app.tap("Chat/sendButton");
    writeFile(_peerFolder + '/' + learnerIdFile, QByteArray::number(sw().getServerId()));

    // Nothing cut shows on the way, and what shows is marked seen.
    const auto shown = [&] {
        QStringList texts;
        for (const Node& message : app.findAll("Chat/message"))
            texts << Label(message).text();
        return texts;
    };
    ASSERT_TRUE(me.waitFor([&] {
        EXPECT_FALSE(shown().join('\n').contains(u'…'));
        return shown().size() == 3;
    })) << "no reply came";
    // What came after the long one waited for it.
    EXPECT_THAT(shown(), ElementsAre(greeting, longReply, afterLongReply));
    EXPECT_EQ(app.currentWindow(), "Chat");
    std::optional<std::vector<int>> unread;
    ServerConnector::getDontReadedChatSenders([&](const std::vector<int>& senders, WWWError) { unread = senders; });
    app.runUntil([&] { return unread.has_value(); });
    EXPECT_THAT(*unread, testing::IsEmpty());
}

/// The opponent's side of the journey above.
CHILD_TEST(DuelJourneyPeer, AnswersAtLength, peerFolderVariable)
{
    AppDriver app;
    DuelPlayer me(app);
    const QString folder = enterAsOpponent(me);
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(me.waitFor([&] { return QFile::exists(folder + '/' + learnerIdFile); }));
    Chat::open(readFile(folder + '/' + learnerIdFile).toInt(), learnerName, 0);
    ASSERT_TRUE(me.waitFor([&] { return app.seesText(greeting); }));
    app.type("messageInput", longReply);
    app.tap("Chat/sendButton");
    app.type("messageInput", afterLongReply);
    app.tap("Chat/sendButton");
    EXPECT_TRUE(me.waitFor([&] { return QFile::exists(folder + '/' + stopFile); }));
    app.quit();
    EXPECT_THAT(app.log.takeProblems(), testing::IsEmpty());
}

/// The opponent accepts every challenge and plays on whatever comes.
class AccountJourneyTwoApps : public DuelJourneyTwoApps {
protected:
    AccountJourneyTwoApps() : DuelJourneyTwoApps("DuelJourneyPeer.AcceptsAndPlaysOn") {}

    void createAccount()
    {
        UIManager::Show(WindowType::WindowTypeProfile);
        app.settle();
        app.tap("loginButton");
        app.tap("registerButton");
        app.type("fieldEmail", "lena@example.org");
        app.type("fieldPassword", "otter-42");
        app.tap("registerButton");
        app.waitFor("TextPopUp");
        EXPECT_EQ(app.text("TextPopUp/text"), localize("str_login_success_popup_desc"));
        app.tap("okButton");
        EXPECT_EQ(sw().getLoginMethod(), Quorvin::LoginMethod::Email);
    }
};

TEST_F(AccountJourneyTwoApps, ARunningDuelGoesOnAfterTheLearnerCreatesAnAccount)
{
    const int opponent = opponentId();
    ASSERT_GT(opponent, 0);
    me.enterHub(_server->settings(), learnerName, "avatar_cat");
    const int learner = sw().getServerId();
    ASSERT_TRUE(challengeAccepted(opponent)) << "the opponent did not take the challenge";
    app.tap("pvpChallengeWin/backButton");

    // The screen promises that everything moves into the account: the duel does, under the same player.
    createAccount();
    EXPECT_EQ(sw().getServerId(), learner);
    writeFile(_peerFolder + '/' + learnerIdFile, QByteArray::number(sw().getServerId()));
    while (app.currentWindow() != "MainWin")
        app.back();
    app.tap("duelsButton");
    app.waitFor("pvpChallengeWin");
    ASSERT_TRUE(me.waitFor([] { return DuelPlayer::duelWith(opponentName) != nullptr; }, 10))
        << "the hub lost the duel";
    const ChallengePtr duel = DuelPlayer::duelWith(opponentName);
    ASSERT_TRUE(duel->isMyTurn());
    app.tapText(opponentName);
    ASSERT_EQ(app.currentWindow(), "pvpWin");
    // A defence may be followed by an attack of one's own before the opponent is due.
    for (int moves = 0; duel->isCurrent() && duel->isMyTurn(); ++moves) {
        ASSERT_LT(moves, 3);
        me.playMove(*duel);
    }
    ASSERT_TRUE(me.waitFor([&] { return !duel->isCurrent() || duel->isMyTurn(); }, 120))
        << "the opponent's answer did not arrive";
}

/// The opponent's side of the journey above.
CHILD_TEST(DuelJourneyPeer, AcceptsAndPlaysOn, peerFolderVariable)
{
    AppDriver app;
    DuelPlayer me(app);
    const QString folder = enterAsOpponent(me);
    ASSERT_FALSE(folder.isEmpty());

    EXPECT_TRUE(me.playUntilStopped(folder, [&](const QString& window) {
        if (window != "AcceptChallengePopup")
            return false;
        app.tap("AcceptChallengePopup/yesButton");
        return true;
    }));
    // The first move, and the answer to the learner's move after the account was made.
    EXPECT_GE(me.movesPlayed, 2);
    ChallengePtr duel = DuelPlayer::duelWith(learnerName);
    if (!duel)
        duel = DuelPlayer::duelWith(learnerName, false);
    ASSERT_TRUE(duel);
    EXPECT_EQ(duel->enemyId(), readFile(folder + '/' + learnerIdFile).toInt());
    app.quit();
    EXPECT_THAT(app.log.takeProblems(), testing::IsEmpty());
}

} // namespace
