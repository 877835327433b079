#pragma once
// A flying eagle: flies like a duck and turns back at the walls, but pays no heed to the
// ground (it flies over the hills).
#include "platform/core/Object.h"

namespace ws {

class AudioSource;
class Animator;
class Outline;
class Rigidbody;
class CapsuleCollider;
class Collider;

class EaglesMoving : public Component {
  WS_COMPONENT(EaglesMoving)
 public:
  Handle<AudioSource> KillSound;
  PrefabRef Feather;
  Handle<Transform> ParticlePos;
  // Flies while set; the shot resolution clears it to freeze the bird for a bullet-camera shot.
  bool isCheck = true;
  Handle<Animator> anim;
  Handle<Rigidbody> rb;
  float MoveSpeed = 10.0f;
  // Where the bullet-camera bullet flies to.
  Handle<Transform> BulletTargetPos;

  EaglesMoving();
  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  void DieBird();

 private:
  Handle<CapsuleCollider> collider;
  Handle<Outline> birdOutLine;
};

}  // namespace ws
