#pragma once

#include "engine/scene/Component.h"

struct MascotClip;

/// The `Mascot` piece: the otter, whose bones move through the key frames of a clip.
class Mascot : public Component {
public:
    enum class Repeat { Once, Loop };

    /// Plays "speak" or "smile" in place of whatever is playing.
    void play(const QString& clipName, Repeat repeat);
    /// Empty while the otter stands still.
    QString playingClip() const;

private:
    void OnEnable() override;
    void Update() override;
    void pose(double time) const;

    const MascotClip* _clip = nullptr;
    Repeat _repeat = Repeat::Once;
    double _time = 0;
};
