/*
 * Switches off just the mesh renderer, so the object's components keep running; without a renderer
 * nothing happens.
 */
#include "scenery/SceneryMarker.h"

#include "platform/render/MeshRenderer.h"

namespace ws {

void hideMarkerMesh(GameObject* go) {
  if (auto* r = go->getComponent<MeshRenderer>()) r->setEnabled(false);
}

}  // namespace ws
