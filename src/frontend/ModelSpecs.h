#pragma once
// Unplaced on purpose: only the older gun selector (GunSelection, itself unplaced) reads it.
// The price of one gun model of the older gun selector.
#include <cstdint>

#include "platform/core/Object.h"

namespace ws {

class ModelSpecs : public Component {
  WS_COMPONENT(ModelSpecs)
 public:
  int32_t Worth = 0;
};

}  // namespace ws
