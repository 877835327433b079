#pragma once
// A light pause-and-loading panel manager of its own, apart from the level controller.
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

namespace ws {

class PanelManager : public Component {
  WS_COMPONENT(PanelManager)
 public:
  AsyncLoadRef operation;
  Handle<GameObject> PausePanel;
  Handle<GameObject> LoadingPanel;

  PanelManager();
  void Home();
  void Next();
  void Restart();
  void Pause();
  void Resume();
  void Skip() {}
  void Loadbar(std::string scenname);

 private:
  Routine activateAfterDelay(AsyncLoadRef op);
};

}  // namespace ws
