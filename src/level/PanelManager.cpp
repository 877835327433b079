/*
 * Pausing shows a panel and stops game time; resuming undoes both. Home and Restart share Loadbar,
 * which starts a background load and leaves a routine to let the new scene in, while Next hands
 * its scene name to the loading service. Those three also set time running again, as they may be
 * called while paused.
 */
#include "level/PanelManager.h"

#include "platform/app/SceneLoading.h"
#include "platform/core/World.h"
#include "progress/SceneNames.h"

namespace ws {

PanelManager::PanelManager() {
  publish("Home", &PanelManager::Home);
  publish("Next", &PanelManager::Next);
  publish("Restart", &PanelManager::Restart);
  publish("Pause", &PanelManager::Pause);
  publish("Resume", &PanelManager::Resume);
  publish("Skip", &PanelManager::Skip);
  publish("Loadbar", &PanelManager::Loadbar);
}

void PanelManager::Pause() {
  if (GameObject* p = PausePanel.get()) p->setActive(true);
  world().setTimeScale(0);
}

void PanelManager::Resume() {
  if (GameObject* p = PausePanel.get()) p->setActive(false);
  world().setTimeScale(1);
}

void PanelManager::Loadbar(std::string scenname) {
  if (GameObject* p = LoadingPanel.get()) p->setActive(true);
  operation = world().loadSceneAsync(scenname);
  // Holds the loaded scene back until the routine releases it, so the loading panel stays up for
  // the delay.
  operation->allowSceneActivation = false;
  if (!operation->isDone) startRoutine(activateAfterDelay(operation));
}

// Game time: at time scale 0 the new scene waits until time runs again.
Routine PanelManager::activateAfterDelay(AsyncLoadRef op) {
  co_await WaitSeconds{3.0f};
  op->allowSceneActivation = true;
}

void PanelManager::Home() {
  Loadbar(scenenames::kMainMenu);
  world().setTimeScale(1);
}

void PanelManager::Restart() {
  Loadbar(scenenames::kFowlField);
  world().setTimeScale(1);
}

void PanelManager::Next() {
  Scene* s = world().activeScene();
  // The following build index: from scene 4 it asks for 5, and with no active scene for 1.
  std::string name = scenenames::byBuildIndex((s ? s->buildIndex() : 0) + 1);
  // Behind the scene-loading service's own screen; it says so when there is no such scene.
  sceneloading::load(world(), name);
  world().setTimeScale(1);
}

}  // namespace ws
