/*
 * Keeps one current clip and a running time, which Update advances and pose turns into bone
 * properties. A null clip means that nothing plays.
 */
#include "ui/widgets/Mascot.h"

#include "engine/core/Clock.h"
#include "ui/widgets/MascotClips.h"

REGISTER_COMPONENT(Mascot);

void Mascot::play(const QString& clipName, Repeat repeat)
{
    // Every clip starts from the pose of rest.
    pose(0);
    _clip = &mascotClip(clipName);
    _repeat = repeat;
    _time = 0;
}

QString Mascot::playingClip() const
{
    return _clip ? _clip->name : QString();
}

void Mascot::OnEnable()
{
    if (!_clip && node().get("greets").toBool())
        play("smile", Repeat::Once);
}

void Mascot::Update()
{
    if (!_clip)
        return;
    _time += Clock::deltaTime();
    if (_repeat == Repeat::Loop)
        _time = std::fmod(_time, _clip->length);
    pose(_time);
    // A loop does not end here, since fmod keeps its time below the length. A single run is posed
    // first, so it stops on its last keys.
    if (_time >= _clip->length)
        _clip = nullptr;
}

void Mascot::pose(double time) const
{
    if (!_clip)
        return;
    for (const BoneTrack& track : _clip->tracks)
        node().find(track.bone).set(track.property, track.valueAt(time));
}
