/*
 * Pushes three snow fields to the AGG_ shader globals on every update; these are shared, so with
 * two such objects the last to update wins.
 */
#include "scenery/AGGlobalSnowGrass.h"

#include "platform/render/RenderSettings.h"
#include "scenery/SceneryMarker.h"

namespace ws {

void AGGlobalSnowGrass::awake() { hideMarkerMesh(gameObject()); }

void AGGlobalSnowGrass::update() {
  ShaderGlobals::setGlobalFloat("AGG_SnowIntensity", SnowGrassIntensity);
  ShaderGlobals::setGlobalFloat("AGG_SnowOffset", SnowGrassOffset);
  ShaderGlobals::setGlobalFloat("AGG_SnowContrast", SnowGrassContrast);
}

}  // namespace ws
