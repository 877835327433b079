/*
 * Sets an absolute rotation for coins, so repeated updates change nothing, while other objects add
 * Axies again each time.
 */
#include "scenery/RotateWith_Axis.h"

namespace ws {

void RotateWith_Axis::update() {
  if (gameObject()->compareTag("Coins"))
    transform().setRotation(math::euler(Axies));
  else
    transform().rotate(Axies);
}

}  // namespace ws
