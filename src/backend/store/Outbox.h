#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>

namespace backend {

/// The folder of mails that wait for the operator's mailer to take them. It holds at most `capacity` mails: when a
/// new one finds it full, the oldest goes. Adding a mail never reads the folder, so that its size costs the calls
/// nothing; `prune`, on the timer, removes what is a day old and learns what the mailer has taken. Safe to use from
/// several threads.
class Outbox {
public:
    static constexpr std::size_t defaultCapacity = 10'000;

    explicit Outbox(std::filesystem::path folder, std::size_t capacity = defaultCapacity);

    /// Writes the mail `name`, which must end in ".eml" and be new.
    void add(const std::string& name, const std::string& text);
    void prune();

private:
    void removeOldestBeyond(std::size_t count);

    std::filesystem::path _folder;
    std::size_t _capacity;
    std::mutex _mutex;
    /// The mails that are there as far as is known, oldest first, and how many were ever added.
    std::deque<std::string> _waiting;
    std::uint64_t _added = 0;
};

} // namespace backend
