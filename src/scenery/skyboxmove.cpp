/*
 * Sets the sky's angle from total game time instead of adding steps, so frame rate does not
 * matter: 10 s at 1.2 gives 12 degrees.
 */
#include "scenery/skyboxmove.h"

#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"

namespace ws {

void skyboxmove::update() {
  Material& sky = renderSettings().skybox;
  if (!sky) return;
  sky.setFloat("_Rotation", static_cast<float>(world().time().time) * rotationSpeed);
}

}  // namespace ws
