#pragma once
// Steps both ladders' level controllers take the same way, each with its own ladder, scenes
// and delays: leaving through a held scene load, moving on to the next level (or starting the
// ladder over), the store links, and the free gun a new-gun pop-up gives.
#include <array>
#include <string>

#include "level/Ladder.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace ws::flow {

// Starts loading `scene` in place of the current one with its activation held back, and lets
// it activate `realSeconds` of real time later (time may stand still behind the loading
// screen). The host runs the wait, so the wait ends with the host's scene.
AsyncLoadRef loadBehindScreen(Component& host, const std::string& scene, float realSeconds);

// Next: the unlock value is kept as the current level; after the ladder's last level the
// level number goes back to 0 and the active scene reloads at once (true is returned);
// otherwise the next level number is stored and the caller loads its scene (false).
bool advance(World& w, const ladder::Ladder& lad);

// Opens the store page of a setting; a missing one is logged and nothing opens.
void openStoreLink(const char* settingKey);

// A pop-up's gun costs nothing: owned, listed in "UnlockGuns", chosen in the shop and held.
void grantFreeGun(int gunIndex);

void show(const Handle<GameObject>& h, bool on);

// The level-failed screen's text holders: [0] the animals killed, [2] the points.
void writeGameOverInfo(const std::array<Handle<GameObject>, 3>& holders, int huntedBirds, int pointsScored);
// Its [1]: the time the hunt ran, as m:ss.
void writeGameOverTime(const std::array<Handle<GameObject>, 3>& holders, float seconds);

// The platform's large busy indicator.
void busy();

}  // namespace ws::flow
