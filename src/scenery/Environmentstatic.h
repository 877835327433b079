#pragma once
#include "platform/core/Object.h"

namespace ws {

// Marks its object static and combines the meshes under it for batched drawing.
class Environmentstatic : public Component {
  WS_COMPONENT(Environmentstatic)
 public:
  void start() override;
  int combined() const { return combined_; }

 private:
  int combined_ = 0;
};

}  // namespace ws
