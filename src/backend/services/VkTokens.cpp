#include "backend/services/VkTokens.h"

#include "backend/Text.h"
#include "backend/api/Refusal.h"
#include "backend/net/WorkerPool.h"
#include "backend/services/BoundedPlace.h"

#include <QByteArray>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace backend {
namespace {

constexpr std::string_view apiVersion = "5.131";
// Checks that VK turns down or leaves unanswered, by caller.
constexpr int failedChecksPerAddress = 20;
constexpr std::chrono::minutes failedCheckPeriod{15};

std::string escaped(const std::string& text)
{
    return QByteArray::fromStdString(text).toPercentEncoding().toStdString();
}

/// Only a numeric loopback address, or the name that always means one, and at most a port after it: a name that
/// merely begins with "127." may be anyone's host.
bool isLoopback(std::string_view authority)
{
    const bool bracketed = authority.starts_with('[');
    const std::size_t hostEnd = bracketed ? authority.find(']') : authority.find(':');
    if (hostEnd == std::string_view::npos && bracketed)
        return false;
    const std::string host(bracketed ? authority.substr(1, hostEnd - 1) : authority.substr(0, hostEnd));
    std::string_view port = authority.substr(std::min(authority.size(), hostEnd + (bracketed ? 1 : 0)));
    if (!port.empty() && !(port.starts_with(':') && parseDecimal(port.substr(1))))
        return false;
    in_addr ipv4{};
    in6_addr ipv6{};
    if (!bracketed && ::inet_pton(AF_INET, host.c_str(), &ipv4) == 1)
        return (ntohl(ipv4.s_addr) >> 24) == 127;
    if (bracketed)
        return ::inet_pton(AF_INET6, host.c_str(), &ipv6) == 1 && IN6_IS_ADDR_LOOPBACK(&ipv6);
    return host == "localhost";
}

/// Ends an exchange with VK that has not finished by its deadline. The library's own time-outs count the silence
/// between two reads, so a VK that trickles its reply would hold the check for as long as it liked.
class Cutoff {
public:
    Cutoff(httplib::Client& client, std::chrono::milliseconds timeout)
        : _watch([this, &client, deadline = std::chrono::steady_clock::now() + timeout] {
              std::unique_lock lock(_mutex);
              if (_changed.wait_until(lock, deadline, [this] { return _done; }))
                  return;
              // A connection that is still being made cannot be shut yet, so the cut is repeated until it lands.
              do
                  client.stop();
              while (!_changed.wait_for(lock, std::chrono::milliseconds(20), [this] { return _done; }));
          })
    {
    }
    ~Cutoff()
    {
        {
            const std::scoped_lock lock(_mutex);
            _done = true;
        }
        _changed.notify_all();
        _watch.join();
    }
    Cutoff(const Cutoff&) = delete;
    Cutoff& operator=(const Cutoff&) = delete;

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _done = false;
    std::thread _watch;
};

} // namespace

VkTokens::VkTokens(const ServerOptions& options)
    : _serviceToken(options.vkServiceToken),
      _timeout(options.providerTimeout),
      _clock(options.clock),
      _failedChecks(failedChecksPerAddress, failedCheckPeriod)
{
    const std::string& apiUrl = options.vkApiUrl;
    const std::size_t schemeEnd = apiUrl.find("://");
    const std::string scheme = apiUrl.substr(0, schemeEnd);
    const std::size_t authorityStart = schemeEnd == std::string::npos ? 0 : schemeEnd + 3;
    const std::size_t pathStart = std::min(apiUrl.find('/', authorityStart), apiUrl.size());
    const std::string authority = apiUrl.substr(authorityStart, pathStart - authorityStart);
    if (authority.empty() || !(scheme == "https" || (scheme == "http" && isLoopback(authority))))
        throw std::invalid_argument("VK's API URL must be an https:// URL, or http:// on loopback");
    _origin = scheme + "://" + authority;
    _path = apiUrl.substr(pathStart);
    while (_path.ends_with('/'))
        _path.pop_back();
}

/// A check counts as failed until VK has vouched for the token, so that checks made at once cannot slip past the
/// limit.
void VkTokens::confirm(const std::string& userToken, const std::string& userId, const std::string& caller)
{
    const BoundedPlace place(_checking, mostChecksAtOnce,
                             Refusal(Status::Unavailable, "Too many VK sign-ins wait for VK; try again in a moment"));
    const std::int64_t now = std::chrono::floor<std::chrono::seconds>(_clock()).time_since_epoch().count();
    if (const auto wait = _failedChecks.take(caller, now))
        throw Refusal::tooSoon("Too many tokens were turned down; try again later", *wait);
    const WorkerPool::Aside aside;
    if (ownerOf(userToken) != userId)
        throw Refusal(Status::Forbidden, "The token belongs to another user");
    _failedChecks.refund(caller, now);
}

std::string VkTokens::ownerOf(const std::string& userToken) const
{
    httplib::Client client(_origin);
    client.enable_server_certificate_verification(true);
    client.set_connection_timeout(_timeout);
    client.set_read_timeout(_timeout);
    client.set_write_timeout(_timeout);
    const Cutoff cutoff(client, _timeout);
    const auto answer = client.Get(_path + "/method/secure.checkToken?token=" + escaped(userToken) +
                                   "&access_token=" + escaped(_serviceToken) + "&v=" + std::string(apiVersion));
    if (!answer)
        throw Refusal(Status::Unavailable, "VK cannot be reached to check the token");
    const Json reply = Json::parse(answer->body, nullptr, false);
    if (answer->status != 200 || !reply.is_object())
        throw Refusal(Status::Unavailable, "VK gave no answer about the token");

    const Json& check = reply.contains("response") ? reply["response"] : Json();
    const bool vouches =
        check.is_object() && check.value("success", Json()) == 1 && check.value("user_id", Json()).is_number_integer();
    if (!vouches)
        throw Refusal(Status::Forbidden, "VK does not vouch for the token");
    return std::to_string(check["user_id"].get<std::int64_t>());
}

} // namespace backend
