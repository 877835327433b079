/*
 * Pushes the snow fields to the AGT_ shader globals on every update; unlike the grass and props
 * versions it also sends a fourth value, the arrow direction.
 */
#include "scenery/AGGlobalSnowTree.h"

#include "platform/render/RenderSettings.h"
#include "scenery/SceneryMarker.h"

namespace ws {

void AGGlobalSnowTree::awake() { hideMarkerMesh(gameObject()); }

void AGGlobalSnowTree::update() {
  ShaderGlobals::setGlobalFloat("AGT_SnowIntensity", SnowTreeIntensity);
  ShaderGlobals::setGlobalFloat("AGT_SnowOffset", SnowTreeOffset);
  ShaderGlobals::setGlobalFloat("AGT_SnowContrast", SnowTreeContrast);
  ShaderGlobals::setGlobalFloat("AGT_SnowArrow", SnowTreeArrowDirection);
}

}  // namespace ws
