/*
 * Runs a server as a child process and speaks plain HTTP to it over loopback. The constructor
 * learns the port from the server's log and the key from its data folder, and signedCall needs
 * both. Building a request and sending it are apart: signedRequest only makes the bytes, and
 * exchange sends any bytes from a chosen source address over connectTo.
 */
#include "bench/ServerProgram.h"

#include "backend/api/Signature.h"
#include "bench/ProcessMemory.h"

#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <stdexcept>

namespace bench {

using backend::Descriptor;

ServerProgram::ServerProgram(const std::string& program, const QString& dataFolder)
{
    const QString log = _folder.filePath("log");
    _process.setStandardOutputFile(log);
    _process.setStandardErrorFile(QProcess::nullDevice());
    const QString data = dataFolder.isEmpty() ? _folder.filePath("data") : dataFolder;
    // Port 0 lets the system pick free ports, so the real one has to be read back from the log.
    _process.start(QString::fromStdString(program), {"--data-dir", data, "--port", "0", "--push-port", "0"});
    static const QRegularExpression serving(R"(Serving http://127\.0\.0\.1:(\d+), push port)");
    // A big database may take a while to open, or to be brought up to date.
    for (int waits = 0; waits < 6000 && _process.state() != QProcess::NotRunning; ++waits) {
        QFile file(log);
        file.open(QIODevice::ReadOnly);
        // The pattern asks for the text after the digits too, so a line that is only half written
        // cannot give a cut-off port.
        if (const auto found = serving.match(QString::fromUtf8(file.readAll())); found.hasMatch()) {
            port = found.captured(1).toInt();
            QFile keyFile(data + "/signing.key");
            keyFile.open(QIODevice::ReadOnly);
            key = keyFile.readAll().trimmed().toStdString();
            return;
        }
        QThread::msleep(20);
    }
    // Reached when the process has ended, or after 6000 waits of 20 ms, about two minutes.
    throw std::runtime_error(program + " did not start");
}

ServerProgram::~ServerProgram()
{
    // The process must be gone before _folder is removed, which happens after this body, as the
    // folder holds its log and perhaps its data.
    _process.terminate();
    _process.waitForFinished();
}

double ServerProgram::peakResidentMebibytes() const
{
    return statusMebibytes(QString::number(_process.processId()), "VmHWM");
}

std::string ServerProgram::signedGet(const std::string& path) const
{
    return signedCall("GET", path);
}

std::string ServerProgram::signedCall(const std::string& method, const std::string& path, const std::string& body) const
{
    return signedRequest(port, key, method, path, body);
}

std::string signedRequest(int port, const std::string& key, const std::string& method, const std::string& path,
                          const std::string& body)
{
    const std::string host = "127.0.0.1:" + std::to_string(port);
    const std::string random = "0123456789";
    // The signature covers the same random, host and path that the request carries, so a change to
    // one must be made in both places.
    return method + ' ' + path + " HTTP/1.1\r\nHost: " + host + "\r\nAccess-Rnd: " + random +
           "\r\nAccess-Hash: " + backend::signatureOf(key, random, method, "http://" + host + path, body) +
           (body.empty() ? "" : "\r\nContent-Length: " + std::to_string(body.size())) + "\r\n\r\n" + body;
}

Descriptor connectTo(int port, std::uint32_t source)
{
    Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // Puts off the choice of a local port from bind to connect, when the destination is known, so
    // that Linux can share port numbers between connections that differ in their addresses.
    const int late = 1;
    ::setsockopt(socket.number(), IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &late, sizeof late);
    const sockaddr_in from{AF_INET, 0, {htonl(source)}, {}};
    const sockaddr_in to{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
    if (::bind(socket.number(), reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
        ::connect(socket.number(), reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0)
        backend::throwSystemError("Cannot reach the server");
    return socket;
}

std::string exchange(int port, std::uint32_t source, std::string_view request)
{
    const Descriptor socket = connectTo(port, source);
    ::send(socket.number(), request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply;
    std::array<char, 4096> bytes{};
    for (ssize_t count = 0; (count = ::recv(socket.number(), bytes.data(), bytes.size(), 0)) > 0;)
        reply.append(bytes.data(), static_cast<std::size_t>(count));
    return reply;
}

} // namespace bench
