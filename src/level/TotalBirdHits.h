/*
 * Holds the hit count and the goal. UpdateBirdHitCount replaces the count with the total it is
 * given, so callers pass the running total, not an increment.
 */
#pragma once
// Hits against a goal, shown as "3/10".
#include "platform/core/Object.h"

namespace ws {

class Text;

class TotalBirdHits : public Component {
  WS_COMPONENT(TotalBirdHits)
 public:
  static inline Handle<TotalBirdHits> instance;

  Handle<Text> displayText;
  int totalHitBirds = 0;
  int birdsCondition = 0;

  TotalBirdHits();
  void awake() override { instance = this; }
  void start() override;
  void update() override;
  void UpdateBirdHitCount(int totalBird) { totalHitBirds = totalBird; }
};

}  // namespace ws
