/*
 * Turns its camera on or off every frame; counting itself as main keeps it from going dark once it
 * has become the main camera.
 */
#include "frontend/OverviewCamera.h"

#include "platform/render/Camera.h"

namespace ws {

void OverviewCamera::update() {
  Camera* mine = getComponent<Camera>();
  Camera* main = Camera::main(world());
  if (mine) mine->setEnabled(main == nullptr || main == mine);
}

}  // namespace ws
