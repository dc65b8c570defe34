/*
 * Writes mails as files and keeps their names in a queue, oldest first, so that `add` can drop the
 * oldest without reading the folder. `prune` reads the folder without the lock, then swaps in a
 * queue built from what it found and from the names added meanwhile. `_added` tells it how many
 * those are.
 */
#include "backend/store/Outbox.h"

#include "backend/store/PrivateFiles.h"

#include <algorithm>
#include <chrono>
#include <unordered_set>
#include <vector>

namespace backend {
namespace {

constexpr auto mailKeptFor = std::chrono::hours(24);

} // namespace

Outbox::Outbox(std::filesystem::path folder, std::size_t capacity) : _folder(std::move(folder)), _capacity(capacity) {}

void Outbox::add(const std::string& name, const std::string& text)
{
    makePrivateFolder(_folder);
    // The file is written before its name is queued, so `prune` can count on finding every mail
    // queued before it began, unless it was taken away since.
    writePrivateFile(_folder / name, text);
    const std::scoped_lock lock(_mutex);
    _waiting.push_back(name);
    ++_added;
    removeOldestBeyond(_capacity);
}

void Outbox::prune()
{
    std::uint64_t addedBefore = 0;
    {
        const std::scoped_lock lock(_mutex);
        addedBefore = _added;
    }
    // A mailer may be taking files away at this very moment, so errors are no reason to stop.
    std::error_code ignored;
    const auto limit = std::filesystem::file_time_type::clock::now() - mailKeptFor;
    std::vector<std::pair<std::filesystem::file_time_type, std::string>> kept;
    // On an error the iterator becomes the end, so a missing folder reads as an empty one.
    for (std::filesystem::directory_iterator file(_folder, ignored), end; file != end; file.increment(ignored)) {
        if (file->path().extension() != ".eml")
            continue;
        std::error_code unreadable;
        const auto written = file->last_write_time(unreadable);
        if (unreadable)
            continue;
        if (written < limit)
            std::filesystem::remove(file->path(), ignored);
        else
            kept.emplace_back(written, file->path().filename().string());
    }
    std::ranges::sort(kept);
    // Outside the lock, however many a flood or an operator left.
    if (kept.size() > _capacity) {
        const auto beyond = kept.begin() + static_cast<std::ptrdiff_t>(kept.size() - _capacity);
        for (auto each = kept.begin(); each != beyond; ++each)
            std::filesystem::remove(_folder / each->second, ignored);
        kept.erase(kept.begin(), beyond);
    }

    std::deque<std::string> waiting;
    std::unordered_set<std::string> seen;
    for (auto& [written, name] : kept) {
        seen.insert(name);
        waiting.push_back(std::move(name));
    }
    const std::scoped_lock lock(_mutex);
    // The mails added while the folder was read come last, as they are newest.
    const auto addedSince = static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(_added - addedBefore, _waiting.size()));
    for (auto each = _waiting.end() - addedSince; each != _waiting.end(); ++each) {
        // A mail written during the reading may have been found in the folder too.
        if (!seen.contains(*each))
            waiting.push_back(*each);
    }
    _waiting = std::move(waiting);
    removeOldestBeyond(_capacity);
}

void Outbox::removeOldestBeyond(std::size_t count)
{
    std::error_code ignored;
    // The caller must hold `_mutex`. A file that is already gone still leaves the queue.
    while (_waiting.size() > count) {
        std::filesystem::remove(_folder / _waiting.front(), ignored);
        _waiting.pop_front();
    }
}

} // namespace backend
