/*
 * Rewrites the far clip on every update while the stored level is a desert one, so cameras that
 * appear later get it too.
 */
#include "scenery/CameraNearFar.h"

#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace ws {

void CameraNearFar::update() {
  if (!levelLadder || !isDesertLevel(*levelLadder, levelLadder->storedLevel())) return;
  for (GameObject* go : world().findGameObjectsWithTag(cameraTag))
    for (Camera* c : go->getComponents<Camera>()) c->farClip = newFarClipPlane;
}

}  // namespace ws
