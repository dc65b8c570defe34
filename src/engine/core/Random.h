#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

/// The only source of chance: seeded by the system unless a test seeds it. Usable from any thread.
namespace Random {

void seed(std::uint64_t value);
std::uint64_t bits();
/// From `min` up to but not including `max`; an empty range yields `min`.
int range(int min, int max);
/// From 0 up to but not including 1.
double value();

template <class Sequence>
void shuffle(Sequence& items)
{
    for (int i = int(std::size(items)) - 1; i > 0; --i)
        std::iter_swap(std::begin(items) + i, std::begin(items) + range(0, i + 1));
}

} // namespace Random
