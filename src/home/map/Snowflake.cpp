/*
 * Moves a flake down at a steady speed while a sine swings it about startX, and sends it back to
 * the top with new random values once it has left its parent.
 */
#include "home/map/Snowflake.h"

#include "app/base/Utils.h"
#include "engine/core/Clock.h"

REGISTER_COMPONENT(Snowflake);

namespace {

/// How far beyond the upper and lower edges a flake turns up and vanishes.
constexpr double overrun = 50;
constexpr int spread = 300;

} // namespace

void Snowflake::Start()
{
    // A random phase from 0 to about 3.33 keeps flakes from swaying in step.
    time = Utils::RandomValue(0, 100) / 30.0;
    startX = node().anchoredPosition().x;
}

void Snowflake::Update()
{
    time += Clock::deltaTime();
    const double y = node().anchoredPosition().y - speed * Clock::deltaTime();
    // Speed is also the width of the sway: 100 means 100 units to either side.
    node().setAnchoredPosition({startX + speed * std::sin(time), y});
    if (y < -overrun - back.height())
        startAgain();
}

void Snowflake::startAgain()
{
    node().setScale(Utils::RandomValue(22, 40) / 100.0);
    speed = Utils::RandomValue(90, 110);
    node().setAnchoredPosition({double(Utils::RandomValue(-spread, spread)), overrun});
    // Must follow the new position, from which Start takes the centre of the sway.
    Start();
}
