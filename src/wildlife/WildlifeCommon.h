#pragma once
// What the flying birds and the ground game have in common: flight, turning back, the
// death of a bird and the end of a bullet-camera shot on an animal.
#include "platform/core/Object.h"
#include "weapons/KillTally.h"

namespace ws {

class Animator;
class AudioSource;
class CapsuleCollider;
class Outline;
class Rigidbody;

namespace wildlife {

// Moves along the object's own forward axis.
void flyForward(Transform& t, float distance);
// Keeps the local angles about x and z (height is untouched) and adds 180 degrees about y.
void turnBack(Transform& t);

// Sound, feathers, the "Die" bool, gravity on, collider and outline off.
void dieBird(GameObject& bird, const Handle<AudioSource>& killSound, const PrefabRef& feather,
             const Handle<Transform>& particlePos, const Handle<Animator>& anim, const Handle<Rigidbody>& rb,
             const Handle<CapsuleCollider>& collider, const Handle<Outline>& outline);

// The bullet-camera bullet has reached an animal: the shot ends (camera, HUD, time scale,
// bullet gone), the animal dies by `die` and is counted, the HUD's kill text shows the sum of
// the four counters and the animal goes 3 s later. Birds also release their body and refresh
// the target board.
void bulletReachedBird(Component& bird, GameObject& bullet, Species species);
void bulletReachedGroundGame(Component& animal, GameObject& bullet, Species species);

// The HUD's kill text: the sum of the four counters.
void writeKillCounterText();

}  // namespace wildlife
}  // namespace ws
