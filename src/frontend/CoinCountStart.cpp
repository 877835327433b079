/*
 * Releases the counter beside it on the first update, then switches itself off.
 */
#include "frontend/CoinCountStart.h"

#include "frontend/CountUpText.h"

namespace ws {

void CoinCountStart::update() {
  if (CountUpText* c = getComponent<CountUpText>()) c->actNow = true;
  setEnabled(false);
}

}  // namespace ws
