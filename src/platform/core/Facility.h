#pragma once
// A facility the world owns and runs at its places in the frame: input, UI, animation, tweens,
// audio. The core knows them only through this; the program that builds worlds says which
// facilities each is given (World::setFacilityInstaller), in the order they run.
#include <memory>
#include <vector>

#include "platform/core/Time.h"

namespace ws {

class Facility {
 public:
  virtual ~Facility() = default;
  // The steps of a frame a facility takes part in, each run right after the step named, in
  // the order the facilities were given.
  virtual void afterTime(const Time&) {}        // time has advanced: input, then UI dispatch
  virtual void afterRoutines(const Time&) {}    // due routines ran: animation
  virtual void afterLateUpdate(const Time&) {}  // every lateUpdate ran: tweens, then audio
  virtual void afterDestroy(const Time&) {}     // the frame's destruction: input is spent
};

namespace detail {
int nextFacilitySlot();
// A small number per facility type, so a world finds its facility without a search.
template <class T>
int facilitySlot() {
  static const int slot = nextFacilitySlot();
  return slot;
}
}  // namespace detail

}  // namespace ws
