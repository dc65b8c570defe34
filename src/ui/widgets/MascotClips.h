#pragma once

#include <QString>

#include <vector>

/// How one property of one bone changes over a clip.
struct BoneTrack {
    struct Key {
        double time;
        double value;
    };

    /// Eased from key to key; before the first and after the last, their values.
    double valueAt(double time) const;

    const char* bone;
    const char* property;
    std::vector<Key> keys;
};

/// One animation of the mascot. Each of its tracks starts and ends at rest.
struct MascotClip {
    QString name;
    /// In seconds.
    double length;
    std::vector<BoneTrack> tracks;
};

/// Throws for an unknown name.
const MascotClip& mascotClip(const QString& name);
