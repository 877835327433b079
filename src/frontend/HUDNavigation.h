#pragma once
// The HUD's navigation radar: every live animal as a blip on the round RadarPanel, placed
// by its bearing and distance relative to the view (ahead is up), species told apart by
// shape and colour. Enabled by the intro's hand-over.
#include <array>
#include <vector>

#include "platform/core/Object.h"

namespace ws {

class Image;

class HUDNavigation : public Component {
  WS_COMPONENT(HUDNavigation)
 public:
  Handle<GameObject> RadarPanel;
  float range = 160.0f;   // world units at the rim; farther animals sit on the rim
  float radius = 112.0f;  // reference units from the centre to the rim
  float blipSize = 24.0f;

  void update() override;
  void onDisable() override;

  struct Blip {
    const char* tag;
    Vec2 at;  // reference units from the centre, ahead up
  };
  // What the last update showed, for tests and snapshots.
  const std::vector<Blip>& blips() const { return shown_; }

  // Where an animal at `animal` shows for a viewer at `eye` looking along `forward`.
  static Vec2 place(const Vec3& eye, const Vec3& forward, const Vec3& animal, float range, float radius);

 private:
  Image* blip(size_t i);
  std::vector<Handle<GameObject>> pool_;
  std::vector<Blip> shown_;
};

}  // namespace ws
