#pragma once
// A flying duck: flies straight along its own forward axis, turns back at the walls and on
// the ground, and dies when shot or when the bullet-camera bullet reaches it.
#include "platform/core/Object.h"

namespace ws {

class AudioSource;
class Animator;
class Outline;
class Rigidbody;
class CapsuleCollider;
class Collider;

class BirdsMoving : public Component {
  WS_COMPONENT(BirdsMoving)
 public:
  Handle<AudioSource> KillSound;
  PrefabRef Feather;
  Handle<Transform> ParticlePos;
  // Flies while set; the shot resolution clears it to freeze the bird for a bullet-camera shot.
  bool isCheck = true;
  Handle<Animator> anim;
  Handle<Rigidbody> rb;
  float MoveSpeed = 8.0f;
  // Where the bullet-camera bullet flies to.
  Handle<Transform> BulletTargetPos;

  BirdsMoving();
  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onCollisionEnter(const Collision& collision) override;

  void DieBird();

 private:
  Handle<Outline> birdOutLine;
  Handle<CapsuleCollider> collider;
};

}  // namespace ws
