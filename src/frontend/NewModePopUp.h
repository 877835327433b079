#pragma once
// Announces the winter mode once: the first time it starts while the stored level is 4.
#include "platform/core/Object.h"

namespace ws {

class NewModePopUp : public Component {
  WS_COMPONENT(NewModePopUp)
 public:
  static constexpr int kLevel = 4;
  Handle<GameObject> NewModePopUp_Panel;

  void start() override;

  // A mode's announcement, shown once: the first time while the stored main level is
  // `level`, remembered under `shownKey`.
  static void showOnce(const Handle<GameObject>& panel, int level, const char* shownKey);
};

}  // namespace ws
