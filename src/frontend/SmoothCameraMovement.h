#pragma once
// The level intro: the intro camera glides from a start pose to an end pose, the screen
// fades to black and back, and once the fade has covered the screen (its fade-in and hold,
// 3 s with the fade's defaults) the player rig, the HUD, the board and the radar are handed
// over to the player. The level controller's skip button, shown while it flies, hands over
// at once.
#include "platform/core/Object.h"

namespace ws {

class Camera;
class FadeInImage;

class SmoothCameraMovement : public Component {
  WS_COMPONENT(SmoothCameraMovement)
 public:
  static constexpr float kHandOverDelay = 3.0f;  // game time after arrival, with no fade

  Handle<Transform> startingPosition;
  Handle<Transform> endingPosition;
  Handle<FadeInImage> fader;
  float moveDuration = 2.0f;
  Handle<Component> LevelNumberScript;  // the level caption, found when the intro starts
  Handle<Camera> AnimCam;

  SmoothCameraMovement();
  void start() override;
  void update() override;
  void EnablePlayer();

  bool handedOver() const { return handedOver_; }
  // Game seconds from arrival to the hand-over: while the fade holds the screen black.
  float handOverDelay() const;

 private:
  void findPlayer();
  float timer = 0.0f;
  Handle<GameObject> FPCamera;
  bool arrived_ = false;
  bool handedOver_ = false;
};

}  // namespace ws
