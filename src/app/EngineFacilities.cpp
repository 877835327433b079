/*
 * Makes five new facilities and moves each into the given world, which then owns them; the second
 * function stores the first as a hook, so no facility is made until that hook runs.
 */
#include "app/EngineFacilities.h"

#include <memory>

#include "platform/anim/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"

namespace ws {

void giveEngineFacilities(World& w) {
  w.addFacility(std::make_unique<Input>());
  w.addFacility(std::make_unique<TweenSystem>());
  w.addFacility(std::make_unique<UiSystem>(w));
  w.addFacility(std::make_unique<AudioSystem>());
  w.addFacility(std::make_unique<AnimationSystem>());
}

bool useEngineFacilities() {
  World::setFacilityInstaller(giveEngineFacilities);
  return true;
}

}  // namespace ws
