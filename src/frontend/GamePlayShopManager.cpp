#include "frontend/GamePlayShopManager.h"

#include "level/BirdSpawner.h"
#include "level/GameManager.h"
#include "level/GamePlayController.h"
#include "platform/audio/Audio.h"

namespace ws {

GamePlayShopManager::GamePlayShopManager() { publish("Select", &GamePlayShopManager::Select); }

void GamePlayShopManager::start() {
  GameManager* gm = GameManager::instance.get();
  if (!gm) return;
  if (AudioSource* m = gm->BG_Music.get()) m->stop();
  if (GameObject* hud = gm->HUD_Canvas.get()) hud->setActive(true);
}

void GamePlayShopManager::Select() {
  if (GamePlayController* gpc = GamePlayController::instance.get()) gpc->isStart = true;
  if (GameObject* p = GunSelectionPanel.get()) p->setActive(false);
  if (GameManager* gm = GameManager::instance.get()) {
    if (BirdSpawner* s = gm->spawner.get()) s->setEnabled(true);
    if (AudioSource* m = gm->BG_Music.get()) m->play();
  }
  if (Component* c = camAnim.get()) c->setEnabled(true);
  if (Component* c = AnimCamera.get()) c->setEnabled(true);
  if (GameObject* f = FaderCanvas.get()) f->setActive(true);
}

}  // namespace ws
