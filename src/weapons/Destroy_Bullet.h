#pragma once
// Ends a bullet-camera shot: 6 s of game time after the bullet starts, or at once when it
// enters "water". EndShot is the one ending every path uses, the animals' arrival included.
#include "platform/core/Object.h"

namespace ws {

class World;

class Destroy_Bullet : public Component {
  WS_COMPONENT(Destroy_Bullet)
 public:
  static constexpr float kLifetime = 6.0f;  // game time

  void start() override;
  void onTriggerEnter(Collider& other) override;
  void onDestroy() override;

  // The player camera back on, HUD_Canvas and UIControls shown, the crosshair image on, time
  // scale 1, and the bullet (if any) destroyed. Safe to call twice. A bullet destroyed some
  // other way ends the shot the same.
  static void EndShot(GameObject* bullet);

 private:
  static void restore(World& w);
  bool ended_ = false;
};

}  // namespace ws
