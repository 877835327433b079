/*
 * Hides the marker mesh on waking, then copies its fields into shader globals on every update, so
 * a field changed in play takes effect at the next one.
 */
#include "scenery/AGGlobalSettings.h"

#include "platform/render/RenderSettings.h"
#include "scenery/SceneryMarker.h"

namespace ws {

void AGGlobalSettings::awake() { hideMarkerMesh(gameObject()); }

void AGGlobalSettings::update() {
  // Shaders get the switch as a number, 1 or 0; it is derived again on each update, so
  // EnableTintColor is the field to change.
  TintToggle = EnableTintColor ? 1.0f : 0.0f;
  ShaderGlobals::setGlobalFloat("AG_TreesAO", AOIntensity);
  ShaderGlobals::setGlobalFloat("AG_TranslucencyIntensity", TranslucencyIntensity);
  ShaderGlobals::setGlobalFloat("AG_TranslucencyDistance", TranslucencyDistance);
  ShaderGlobals::setGlobalTexture("AG_TintNoiseTexture", TintNoiseTexture);
  ShaderGlobals::setGlobalFloat("AG_TintToggle", TintToggle);
  ShaderGlobals::setGlobalFloat("AG_TintNoiseTile", TintNoiseTile);
  ShaderGlobals::setGlobalFloat("AG_TintNoiseContrast", TintNoiseContrast);
}

}  // namespace ws
