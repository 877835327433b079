#pragma once
// Aiming and shooting the way a player does, for the automation interface and the play bot:
// a finger dragged on the look area turns the view (never the camera set directly), and the
// fire button goes through the weapon cycle.
//
// Steps: {"aim": "TAG"} turns until the crosshair rests on the nearest live animal with that
// tag in the line of fire; {"shoot": "TAG"} then fires once. Snapshot sections: "view" (the
// camera whose picture the frame shows, the scope camera while scoped: its name, field of
// view, yaw and pitch in degrees and position) and "weapon" (the held gun).
#include <string>
#include <vector>

#include "app/Automation.h"
#include "platform/core/Object.h"

namespace ws {

class World;

namespace aiming {

// The point a shot at the animal aims for: the middle of its first enabled collider.
Vec3 aimPoint(GameObject& animal);
// The nearest live, active animal with the tag that the shot ray can reach unblocked, or
// nullptr with the reason ("no live Duck", "no live Duck in the line of fire").
GameObject* nearestTarget(World& w, const std::string& tag, std::string& why);
// Half the thickness of the animal's body: how far off its middle a shot may pass and hit.
float aimRadius(GameObject& animal);
// The shot ray passes within `within` of the point.
bool rayPasses(World& w, const Vec3& point, float within);
// The shot ray (from "FirePosition" along its forward) rests on the animal now.
bool onTarget(World& w, GameObject& animal);
// The player camera's yaw (0 along +z, clockwise seen from above) and pitch (up positive).
bool viewAngles(World& w, float& yawDegrees, float& pitchDegrees);

// One finger on the look area, moved a little each frame so the view turns towards a point.
class DragAim {
 public:
  explicit DragAim(World& w) : w_(w) {}
  ~DragAim() { lift(); }
  DragAim(const DragAim&) = delete;
  DragAim& operator=(const DragAim&) = delete;

  // Queues this frame's finger move towards `point`, turning at most maxDegrees; returns the
  // angle still to go, in degrees.
  float step(const Vec3& point, float maxDegrees);
  // Lifts the finger (a drag ends when the finger leaves the screen).
  void lift();
  bool down() const { return down_; }

 private:
  World& w_;
  bool down_ = false;
  Vec2 pos_{0};
};

}  // namespace aiming

// The steps "aim" and "shoot", and the snapshot sections "view" and "weapon".
std::vector<AutomationStep> weaponSteps();
std::vector<SnapshotSection> weaponSnapshotSections();

}  // namespace ws
