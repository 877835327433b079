#include "level/GamePlayController.h"

#include "level/GameManager.h"
#include "level/LevelCatalogue.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/StoredKeys.h"

namespace ws {

GamePlayController::GamePlayController() {
  publish("CheckLevels", &GamePlayController::CheckLevels);
  publish("LevelComplete", &GamePlayController::LevelComplete);
  publish("UpdateInfo", &GamePlayController::UpdateInfo);
}

void GamePlayController::awake() {
  instance = this;
  gpc = this;
  if (GameObject* p = TutAimPanel.get()) p->setActive(store().getInt(keys::kLevelNumber) == 0);
}

void GamePlayController::start() { InstanstiateLevels(); }

void GamePlayController::InstanstiateLevels() {
  int L = store().getInt(keys::kLevelNumber);
  const catalogue::LevelEntry* e = catalogue::entry(L);
  if (!e) return;
  if (Text* t = LevelNum_Text.get()) t->text = e->title;
  if (Text* t = DuckObjectiveText.get()) t->text = catalogue::objectiveText(*e);
  size_t i = static_cast<size_t>(L);
  if (i < Levels.size() && Levels[i]) world().instantiate(Levels[i], transform().position(), math::identity());
}

void GamePlayController::CheckLevels() {
  int L = store().getInt(keys::kLevelNumber);
  if (!catalogue::entry(L)) return;
  catalogue::Kills k = catalogue::Kills::current();
  GameManager* gm = GameManager::instance.get();
  if (L == 0) {
    // The first level needs no gun selection, so its test does not wait for isStart.
    if (catalogue::isWon(0, k)) {
      if (gm) gm->LevelCompletePanel();
      CompPanelOpen = false;
    }
    return;
  }
  if (!isStart || !catalogue::isWon(L, k)) return;
  if (catalogue::opensNewGun(L) && gm) gm->newGunOpen = true;
  if (gm) gm->LevelCompletePanel();
  CompPanelOpen = false;
  isStart = false;
}

void GamePlayController::LevelComplete() {
  if (GameManager* gm = GameManager::instance.get()) gm->LevelCompletePanel();
}

void GamePlayController::UpdateInfo(int birdHunted2, int pointsScored2) {
  birdHunted = birdHunted2;
  pointsScored = pointsScored2;
}

}  // namespace ws
