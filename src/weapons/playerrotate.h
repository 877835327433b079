#pragma once
// Horizontal look on the player body: "Mouse X" turns the yaw, with the sideways kick and
// its recovery (both idle unless the scene gives them values) and the ladder facing.
#include "platform/core/Object.h"

namespace ws {

class playerrotate : public Component {
  WS_COMPONENT(playerrotate)
 public:
  static inline Handle<playerrotate> instance;

  float minimumX = -360.0f;
  float maximumX = 360.0f;
  float aimSens = 2.0f;
  float normalSens = 6.0f;
  bool climbing = false;
  float smooth = 0.5f;  // not read
  Vec3 ladderforward{0, 0, 1};
  bool climb = false;  // not read

  void awake() override { instance = this; }
  void start() override;
  void update() override;

  float yaw() const { return rotationX_; }
  float sensitivity() const { return sensitivityX_; }

 private:
  float sensitivityX_ = 6.0f;
  float rotationX_ = 0.0f;
  bool stop_ = false;
  float offsetX_ = 0.0f;
  float totalOffsetX_ = 0.0f;
  float resetSpeed_ = 1.0f;
  float resetDelay_ = 0.0f;
  float maxKickback_ = 0.0f;
  float smoothFactor_ = 2.0f;
  Quat tRotation_{1, 0, 0, 0};
  Quat originalRotation_{1, 0, 0, 0};
  Quat ladderrotation_{1, 0, 0, 0};
};

}  // namespace ws
