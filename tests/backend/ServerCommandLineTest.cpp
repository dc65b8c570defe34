/*
 * Starts the real server program with one bad option at a time and expects it to exit with code 1
 * and a single line on standard error that names the option.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace {

TEST(ServerCommandLine, AnOptionThatCannotWorkStopsTheStartAndIsNamed)
{
    const QTemporaryDir folder;
    const std::pair<QStringList, const char*> cases[] = {
        {{"--listen", "localhost"}, "--listen takes a numeric address"},
        {{"--listen", "127.0.0.1:41713"}, "--listen takes a numeric address"},
        {{"--public-url", "learn.example"}, "--public-url takes an address that starts with https://"},
        {{"--public-url", "ftp://learn.example"}, "--public-url takes an address that starts with https://"},
        {{"--port", "-1"}, "--port takes a number from 0 to 65535"},
    };
    for (const auto& [options, complaint] : cases) {
        QProcess server;
        // The case's options come last, so "--port" appears twice in its row and the later value,
        // -1, has to be the one judged.
        server.start(QCoreApplication::applicationDirPath() + "/tarvelo-server",
                     QStringList{"--data-dir", folder.path(), "--port", "0", "--push-port", "0"} + options);
        if (!server.waitForFinished(5000)) {
            // Killed and waited for, so that no server outlives its QProcess.
            server.kill();
            server.waitForFinished();
            ADD_FAILURE() << "the server started with " << options.join(' ').toStdString();
            continue;
        }
        const QByteArray said = server.readAllStandardError();
        EXPECT_EQ(server.exitCode(), 1) << said.constData();
        // One newline means one complaint, without a usage text around it.
        EXPECT_EQ(said.count('\n'), 1) << said.constData();
        EXPECT_THAT(said.constData(), testing::HasSubstr(complaint));
    }
}

} // namespace
