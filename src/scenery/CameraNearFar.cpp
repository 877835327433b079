#include "scenery/CameraNearFar.h"

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"

namespace ws {

void CameraNearFar::update() {
  if (!isDesertLevel(store().getInt(keys::kLevelNumber))) return;
  for (GameObject* go : world().findGameObjectsWithTag(cameraTag))
    for (Camera* c : go->getComponents<Camera>()) c->farClip = newFarClipPlane;
}

}  // namespace ws
