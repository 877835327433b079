#pragma once
// Ends a bullet-camera shot: 6 s of game time after the bullet starts, or at once when it
// enters "water". EndShot is the one ending every path uses. An animal the bullet reaches
// calls Arrive with its count: the camera holds on the hit (the death playing) in slow
// motion for a moment, then the shot ends and the kill counts, so the win and what follows
// it run as they would straight after the arrival. A tap during the shot skips the rest:
// the bullet is put at the animal, whose arrival counts the kill as if the shot had played
// out, and the shot ends without the hold.
#include <functional>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace ws {

class World;

class Destroy_Bullet : public Component {
  WS_COMPONENT(Destroy_Bullet)
 public:
  static constexpr float kLifetime = 6.0f;  // game time
  // The hold on the hit, at the shot's own slow motion: long enough for a death to play
  // (a bear is most of the way down 1 s of game time after the hit). A tap cuts it short.
  static constexpr float kImpactHold = 1.6f;  // real time
  static constexpr float kImpactTimeScale = 0.6f;

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onDestroy() override;

  // The bullet has reached its animal: stop and hide it and hold on the hit, then end the
  // shot and run `count` (at once after a skip, or without a Destroy_Bullet on `bullet`).
  static void Arrive(GameObject& bullet, std::function<void()> count);
  // What a tap does: the rest of the flight, or of the hold, is skipped.
  void Skip();
  bool arrived() const { return arrived_; }

  // The player camera back on, HUD_Canvas and UIControls shown, the crosshair image on, time
  // scale 1, the bullet (if any) destroyed, then an arrived animal's count. Safe to call
  // twice. A bullet destroyed some other way ends the shot the same.
  static void EndShot(GameObject* bullet);

 private:
  static void restore(World& w);
  Routine hold();
  bool ended_ = false;
  bool arrived_ = false;
  bool skipping_ = false;
  std::function<void()> count_;
  uint64_t firstFrame_ = 0;
};

}  // namespace ws
