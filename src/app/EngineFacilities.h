#pragma once
// The engine's facilities combined for the game: every world the game (and its tests and
// benchmarks) builds is given them through World::setFacilityInstaller, in frame order.
namespace ws {
class World;

// Input, tweens, UI, audio and animation. Input comes before the UI, which reads its touches
// in the same frame step, and tweens before audio, as the frame runs them.
void giveEngineFacilities(World& w);

// Sets giveEngineFacilities as what every new world is given; returns true, so a program's
// file can call it while its statics start.
bool useEngineFacilities();

}  // namespace ws
