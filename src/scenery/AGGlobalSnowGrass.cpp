#include "scenery/AGGlobalSnowGrass.h"

#include "scenery/SceneryMarker.h"
#include "platform/render/RenderSettings.h"

namespace ws {

void AGGlobalSnowGrass::awake() { hideMarkerMesh(gameObject()); }

void AGGlobalSnowGrass::update() {
  ShaderGlobals::setGlobalFloat("AGG_SnowIntensity", SnowGrassIntensity);
  ShaderGlobals::setGlobalFloat("AGG_SnowOffset", SnowGrassOffset);
  ShaderGlobals::setGlobalFloat("AGG_SnowContrast", SnowGrassContrast);
}

}  // namespace ws
