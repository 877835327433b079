/*
 * Pushes three snow fields to the AGP_ shader globals on every update; the separate prefix lets
 * them differ from the grass and tree snow values.
 */
#include "scenery/AGGlobalSnowProps.h"

#include "platform/render/RenderSettings.h"
#include "scenery/SceneryMarker.h"

namespace ws {

void AGGlobalSnowProps::awake() { hideMarkerMesh(gameObject()); }

void AGGlobalSnowProps::update() {
  ShaderGlobals::setGlobalFloat("AGP_SnowIntensity", SnowPropsIntensity);
  ShaderGlobals::setGlobalFloat("AGP_SnowOffset", SnowPropsOffset);
  ShaderGlobals::setGlobalFloat("AGP_SnowContrast", SnowPropsContrast);
}

}  // namespace ws
