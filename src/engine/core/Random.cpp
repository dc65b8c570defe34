/*
 * Draws numbers from one shared generator, which is seeded from the system on first use. Each
 * function locks the mutex before touching it, since the generator changes with every draw.
 */
#include "engine/core/Random.h"

#include <mutex>
#include <random>

namespace Random {
namespace {

std::mutex mutex;

std::mt19937_64& generator()
{
    static std::mt19937_64 instance = [] {
        std::random_device system;
        std::seed_seq seeds{system(), system(), system(), system()};
        return std::mt19937_64(seeds);
    }();
    return instance;
}

} // namespace

void seed(std::uint64_t value)
{
    const std::lock_guard lock(mutex);
    generator().seed(value);
}

std::uint64_t bits()
{
    const std::lock_guard lock(mutex);
    return generator()();
}

int range(int min, int max)
{
    const std::lock_guard lock(mutex);
    // The distribution includes both ends, hence max - 1: range(0, 3) gives 0, 1 or 2. It requires
    // a non-empty range, so range(5, 5) returns 5 without drawing.
    return min < max ? std::uniform_int_distribution(min, max - 1)(generator()) : min;
}

double value()
{
    const std::lock_guard lock(mutex);
    return std::uniform_real_distribution()(generator());
}

} // namespace Random
