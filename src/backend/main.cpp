/*
 * Turns the command line into server options, runs the server until SIGINT or SIGTERM, and tells
 * through the exit code how that went. Qt parses the text, readOptions checks it and throws for
 * what it refuses, and serveUntilSignalled moves the result into the server, so nothing is served
 * before the options have passed. The main thread then waits for a signal and never enters Qt's
 * event loop. Exceptions from the options and from the server's construction meet in the one catch
 * of main.
 */
#include "backend/Server.h"
#include "backend/api/Caller.h"
#include "backend/net/Descriptor.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QUrl>

#include <netdb.h>

#include <csignal>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace {

constexpr int defaultPort = 41713;
constexpr int defaultPushPort = 41714;
constexpr int highestPort = 65535;

/// Read as the listening sockets read it.
bool isNumericAddress(const std::string& text)
{
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST;
    addrinfo* found = nullptr;
    if (::getaddrinfo(text.c_str(), nullptr, &hints, &found) != 0)
        return false;
    ::freeaddrinfo(found);
    return true;
}

// The names must match the strings in readOptions, as Qt looks options up by text at run time. An
// entry without a value name, such as test-mode, is a plain flag. Defaults in the help are only
// words: a change to a value needs a change here too.
void describeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription("The Tarvelo game and account server, for learners who trust each other.");
    parser.addHelpOption();
    parser.addOptions({
        {"data-dir", "Folder for the database, signing.key and the mail outbox. Required.", "DIR"},
        {"listen", "Numeric address to listen on; 127.0.0.1 by default.", "ADDR"},
        {"port", "HTTP port; 41713 by default, 0 takes a free one.", "N"},
        {"push-port", "Push socket port; 41714 by default, one higher in test mode, 0 takes a free one.", "N"},
        {"public-url", "The root URL that the apps use, when a proxy stands in front.", "URL"},
        {"test-mode", "Accept the tokens of the stand-in social providers."},
        {"trusted-proxy", "A proxy whose X-Forwarded-For names the real caller; repeat it or separate with commas.",
         "ADDR"},
        {"vk-api-url", "Where VK's token check is asked; https://api.vk.com by default.", "URL"},
        {"vk-service-token", "The service token of the app's VK application. Without it VK sign-in is refused.",
         "TOKEN"},
        {"device-limit", "How many devices may use one transfer code; 3 by default.", "N"},
        {"memory-per-address", "MiB that the calls of one address may hold at once; 64 by default.", "MIB"},
        {"memory-in-all", "MiB that all calls together may hold at once; 512 by default.", "MIB"},
        {"saves-per-address", "MiB of saves that the uploads of one address may keep stored; 256 by default.", "MIB"},
        {"saves-per-id", "MiB of saves that one user id, known or not, may have stored; 64 by default.", "MIB"},
        {"saves-in-all", "MiB of saves that may be stored in all; 4096 by default.", "MIB"},
        {"disk-reserve", "MiB that uploads, duels and messages leave free on the data folder's disk; 64 by default.",
         "MIB"},
        {"records-per-address",
         "MiB of duels and messages that the writes of one address may keep stored; 1024 by default.", "MIB"},
        {"required-version", "Block apps older than this version.", "VERSION"},
        {"outdated-version", "Offer an update to apps at or below this version.", "VERSION"},
        {"update-link", "The page that the update offer opens.", "URL"},
        {"update-language", "Offer the update in this interface language only.", "CODE"},
    });
}

backend::ServerOptions readOptions(const QCommandLineParser& parser)
{
    // An absent option leaves the default from ServerOptions in place; one given with an empty
    // value replaces it.
    const auto readText = [&](const char* name, std::string& value) {
        if (parser.isSet(name))
            value = parser.value(name).toStdString();
    };
    const auto number = [&](const char* name, int fallback, int highest) {
        bool valid = true;
        // toInt clears valid for text that is not a whole int, such as 80a or a number past the
        // int range; a fallback only has to lie within the range.
        const int value = parser.isSet(name) ? parser.value(name).toInt(&valid) : fallback;
        if (!valid || value < 0 || value > highest)
            throw std::invalid_argument(std::string("--") + name + " takes a number from 0 to " +
                                        std::to_string(highest));
        return value;
    };
    if (!parser.isSet("data-dir") || !parser.positionalArguments().isEmpty())
        throw std::invalid_argument("Usage: tarvelo-server --data-dir DIR [options]; --help lists the options");

    backend::ServerOptions options;
    options.dataDir = parser.value("data-dir").toStdString();
    options.testMode = parser.isSet("test-mode");
    options.port = number("port", defaultPort, highestPort);
    // Test mode shifts only the default, from 41714 to 41715; an explicit --push-port is taken as
    // it is.
    options.pushPort = number("push-port", defaultPushPort + (options.testMode ? 1 : 0), highestPort);
    options.deviceLimit = number("device-limit", options.deviceLimit, std::numeric_limits<int>::max());
    const auto mebibytes = [&](const char* name, std::size_t& value) {
        constexpr int largestMib = 1 << 20;
        // The default passes through number in MiB and comes back in bytes: 64 becomes 64 << 20 =
        // 67108864. The cast must come before the shift, as an int would overflow from 2048 MiB
        // on.
        value = std::size_t(number(name, int(value >> 20), largestMib)) << 20;
    };
    mebibytes("memory-per-address", options.memoryPerAddress);
    mebibytes("memory-in-all", options.memoryInAll);
    mebibytes("saves-per-address", options.savesPerAddress);
    mebibytes("saves-per-id", options.savesPerId);
    mebibytes("saves-in-all", options.savesInAll);
    mebibytes("disk-reserve", options.diskReserve);
    mebibytes("records-per-address", options.recordsPerAddress);
    readText("listen", options.listenAddress);
    if (!isNumericAddress(options.listenAddress))
        throw std::invalid_argument("--listen takes a numeric address, such as 127.0.0.1 or ::1, not " +
                                    options.listenAddress);
    readText("public-url", options.publicUrl);
    // Strict parsing leaves an invalid URL empty, so it fails the scheme test below. An empty
    // option skips that test.
    const QUrl publicUrl(QString::fromStdString(options.publicUrl), QUrl::StrictMode);
    const bool isWeb = publicUrl.scheme() == "http" || publicUrl.scheme() == "https";
    if (!options.publicUrl.empty() && (!isWeb || publicUrl.host().isEmpty()))
        throw std::invalid_argument("--public-url takes an address that starts with https:// or http://, not " +
                                    options.publicUrl);
    readText("required-version", options.requiredVersion);
    readText("outdated-version", options.outdatedVersion);
    readText("update-link", options.updateLink);
    readText("update-language", options.updateLanguage);
    readText("vk-api-url", options.vkApiUrl);
    readText("vk-service-token", options.vkServiceToken);
    for (const QString& value : parser.values("trusted-proxy")) {
        for (const QString& proxy : value.split(',', Qt::SkipEmptyParts)) {
            const auto address = backend::normalAddress(proxy.trimmed().toStdString());
            if (!address)
                throw std::invalid_argument("--trusted-proxy takes numeric addresses, not " + proxy.toStdString());
            options.trustedProxies.push_back(*address);
        }
    }
    return options;
}

void printLine(const std::string& line)
{
    // One printf call per line keeps lines from several threads whole, and the flush brings each
    // out at once even when stdout is a file or a pipe.
    std::printf("%s %s\n", qPrintable(QDateTime::currentDateTimeUtc().toString(Qt::ISODate)), line.c_str());
    std::fflush(stdout);
}

void serveUntilSignalled(backend::ServerOptions options)
{
    // Blocked before the server's threads start, so that they inherit the mask and only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    backend::raiseDescriptorLimit();
    options.log = printLine;
    // Built before options is moved from on the next line.
    const std::string keyFile = (options.dataDir / "signing.key").string();
    const backend::Server server(std::move(options));
    printLine("Serving " + server.url() + ", push port " + std::to_string(server.pushPort()) + ", key in " + keyFile);

    int received = 0;
    // The server lives until this function returns, so its destructor runs after "Stopping" is
    // printed. The signals stay blocked, so a second one does not cut that short.
    sigwait(&stopSignals, &received);
    printLine("Stopping");
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    describeOptions(parser);
    // Answers --help and unknown options itself by printing and ending the process, so neither
    // reaches the try block.
    parser.process(application);
    try {
        serveUntilSignalled(readOptions(parser));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tarvelo-server: %s\n", error.what());
        return 1;
    }
}
