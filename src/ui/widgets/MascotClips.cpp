/*
 * Holds the key frames of the two clips and works out a track's value at a given time. Mascot
 * looks a clip up by name through mascotClip and then calls valueAt for each of its tracks on
 * every pose.
 */
#include "ui/widgets/MascotClips.h"

#include "engine/core/Geometry.h"

#include <map>

namespace {

// clang-format off
MascotClip speak()
{
    // Each track ends on the value it began with, so a loop has no jump. The eyes finish at 1.56
    // and hold that value up to 2.4.
    return {"speak", 2.4, {
        {"mouth", "stretch", {{0, 0.7}, {0.1, 1}, {0.24, 0.25}, {0.38, 0.9}, {0.5, 0.4}, {0.64, 1.05}, {0.82, 0.2},
                              {0.96, 0.8}, {1.08, 0.35}, {1.22, 1}, {1.4, 0.2}, {1.56, 0.2}, {1.7, 0.95}, {1.84, 0.4},
                              {1.98, 1.05}, {2.2, 0.25}, {2.4, 0.7}}},
        {"head", "angle", {{0, 0}, {0.6, -4}, {1.2, 1}, {1.8, 4}, {2.4, 0}}},
        {"head", "lift", {{0, 0}, {0.64, 2}, {0.9, -1}, {1.22, 2}, {1.5, -1}, {1.98, 2}, {2.4, 0}}},
        {"brows", "lift", {{0, 0}, {0.45, 0}, {0.64, 5}, {1, 0}, {1.8, 0}, {1.98, 4}, {2.4, 0}}},
        {"eyes", "stretch", {{0, 1}, {1.36, 1}, {1.45, 0.1}, {1.56, 1}}},
        {"arm", "angle", {{0, 0}, {0.6, 24}, {1.2, 8}, {1.8, 30}, {2.4, 0}}},
        {"tail", "angle", {{0, 0}, {0.6, 7}, {1.8, -5}, {2.4, 0}}},
        {"body", "stretch", {{0, 1}, {1.2, 1.015}, {2.4, 1}}},
    }};
}

MascotClip smile()
{
    // The opacity tracks of eyes and happyEyes change over the same moments, 0.12 to 0.14 and 1.42
    // to 1.44, so one takes the other's place. Keep them in step.
    return {"smile", 1.8, {
        {"body", "stretch", {{0, 1}, {0.16, 0.94}, {0.34, 1.04}, {0.56, 0.96}, {0.74, 1}}},
        {"body", "lift", {{0, 0}, {0.16, 0}, {0.35, 12}, {0.54, 0}}},
        {"head", "angle", {{0, 0}, {0.45, -8}, {1.3, -6}, {1.8, 0}}},
        {"eyes", "stretch", {{0, 1}, {0.14, 0.1}, {1.42, 0.1}, {1.56, 1}}},
        {"eyes", "opacity", {{0, 1}, {0.12, 1}, {0.14, 0}, {1.42, 0}, {1.44, 1}}},
        {"happyEyes", "opacity", {{0, 0}, {0.12, 0}, {0.14, 1}, {1.42, 1}, {1.44, 0}}},
        {"brows", "lift", {{0, 0}, {0.3, 4}, {1.4, 4}, {1.8, 0}}},
        {"mouth", "stretch", {{0, 0.7}, {0.3, 1.05}, {1.3, 1.05}, {1.8, 0.7}}},
        {"arm", "angle", {{0, 0}, {0.3, 26}, {0.52, -4}, {0.74, 26}, {0.96, -4}, {1.2, 24}, {1.7, 0}}},
        {"tail", "angle", {{0, 0}, {0.3, -8}, {0.6, 9}, {0.9, -8}, {1.2, 7}, {1.8, 0}}},
    }};
}
// clang-format on

} // namespace

double BoneTrack::valueAt(double time) const
{
    // Finds the first key strictly later than the time, so the keys must be in ascending order.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& previous = *std::prev(next);
    if (next == keys.end())
        return previous.value;
    // Since previous.time <= time < next.time, the divisor is above zero. The curve is flat at
    // both keys: for keys 0 and -4 at 0 and 0.6, time 0.15 gives a share of 0.25, eased to
    // 0.15625, and so -0.625.
    const double share = (time - previous.time) / (next->time - previous.time);
    return lerp(previous.value, next->value, share * share * (3 - 2 * share));
}

const MascotClip& mascotClip(const QString& name)
{
    // Built on the first call and kept until the program ends, so the pointer that Mascot keeps
    // stays valid.
    static const std::map<QString, MascotClip> clips{{"speak", speak()}, {"smile", smile()}};
    return clips.at(name);
}
