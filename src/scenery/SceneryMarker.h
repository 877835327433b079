#pragma once
#include "platform/core/Object.h"

namespace ws {

// The settings objects carry a marker mesh for editing scenes; it is never drawn in play.
void hideMarkerMesh(GameObject* go);

}  // namespace ws
