/*
 * Sends the wind switch, direction and separate tree and grass settings to shader globals on every
 * update, after hiding the marker mesh on waking.
 */
#include "scenery/AGGlobalWind.h"

#include "platform/render/RenderSettings.h"
#include "scenery/SceneryMarker.h"

namespace ws {

void AGGlobalWind::awake() { hideMarkerMesh(gameObject()); }

void AGGlobalWind::update() {
  // The amplitudes and speeds below are sent even when wind is off; only this 0 tells the shaders
  // so.
  WindToggle = EnableGlobalWind ? 1.0f : 0.0f;
  // Read afresh each time, so turning the object turns the wind; w is 0 because this is a
  // direction, not a point.
  ShaderGlobals::setGlobalVector("AGW_WindDirection", Vec4(transform().forward(), 0.0f));
  ShaderGlobals::setGlobalFloat("AGW_WindToggle", WindToggle);
  ShaderGlobals::setGlobalFloat("AGW_WindAmplitude", WindTreeAmplitude);
  ShaderGlobals::setGlobalFloat("AGW_WindSpeed", WindTreeSpeed);
  ShaderGlobals::setGlobalFloat("AGW_WindScale", WindTreeScale);
  ShaderGlobals::setGlobalFloat("AGW_WindTreeStiffness", WindTreeStiffness);
  ShaderGlobals::setGlobalFloat("AGW_WindGrassAmplitude", WindGrassAmplitude);
  ShaderGlobals::setGlobalFloat("AGW_WindGrassSpeed", WindGrassSpeed);
  ShaderGlobals::setGlobalFloat("AGW_WindGrassScale", WindGrassScale);
  ShaderGlobals::setGlobalFloat("AGW_WindGrassStiffness", WindGrassStiffness);
}

}  // namespace ws
