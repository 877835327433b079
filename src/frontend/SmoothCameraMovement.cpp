/*
 * Flies a camera between two poses while the player rig is hidden, then gives control to the
 * player. The update moves the transform by elapsed game time; on arrival it enables the fade and
 * schedules EnablePlayer for later. EnablePlayer is also published by name, so it can come before
 * that schedule, and handedOver_ lets only the first call act.
 */
#include "frontend/SmoothCameraMovement.h"

#include <cstring>

#include "frontend/FadeInImage.h"
#include "frontend/GamePlayShopManager.h"
#include "level/GameManager.h"
#include "level/Ladder.h"
#include "level/Level1_Handler.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace ws {

namespace {
void show(const Handle<GameObject>& h, bool on) {
  if (GameObject* g = h.get()) g->setActive(on);
}
}  // namespace

SmoothCameraMovement::SmoothCameraMovement() { publish("EnablePlayer", &SmoothCameraMovement::EnablePlayer); }

void SmoothCameraMovement::findPlayer() {
  // Once the rig is held the search stops, so the rig is hidden only once.
  if (FPCamera) return;
  if (GameObject* p = world().find("Player(Clone)")) {
    FPCamera = p;
    p->setActive(false);
  }
}

float SmoothCameraMovement::handOverDelay() const {
  const FadeInImage* fade = fader.get();
  // A fade-in of 1 and a delay of 2 hand over 3 seconds after arrival.
  return fade ? fade->fadeInTime + fade->delayTime : kHandOverDelay;
}

void SmoothCameraMovement::start() {
  findPlayer();
  if (GameManager* gm = GameManager::instance.get()) gm->spawnCutSceneSkipBtn();
  world().forEachObject([this](GameObject* go) {
    // This return ends the visit to one object only; the walk goes on, but later objects leave the
    // found caption alone.
    if (LevelNumberScript) return;
    for (auto& c : go->components())
      if (std::strcmp(c->className(), "Level_Number") == 0) LevelNumberScript = c.get();
  });
}

void SmoothCameraMovement::update() {
  // The spawner may place the rig in the same frame as this starts: hide it once it is there.
  if (!handedOver_) findPlayer();
  timer += world().time().deltaTime;
  // A duration of 0 or less counts as arrived at once, which also avoids dividing by zero. With 2
  // seconds, a timer of 0.5 gives 0.25.
  const float f = moveDuration > 0 ? math::clamp01(timer / moveDuration) : 1.0f;
  Transform* a = startingPosition.get();
  Transform* b = endingPosition.get();
  if (a && b) {
    transform().setPosition(a->position() + (b->position() - a->position()) * f);
    transform().setRotation(math::lerp(a->rotation(), b->rotation(), f));
  }
  // The fraction stays at 1 on later frames, so arrived_ keeps the fade and the delayed call from
  // being started again.
  if (f >= 1.0f && !arrived_) {
    arrived_ = true;
    if (FadeInImage* fade = fader.get()) fade->setEnabled(true);
    invoke([this] { EnablePlayer(); }, handOverDelay());
  }
}

void SmoothCameraMovement::EnablePlayer() {
  if (handedOver_) return;
  handedOver_ = true;
  const int L = ladder::kMain.storedLevel();
  if (Component* c = LevelNumberScript.get()) c->setEnabled(true);
  show(FPCamera, true);
  // The intro switches off its own object here; the rest of the method still runs.
  gameObject()->setActive(false);
  // Level 0 has its fader on Level1_Handler, the other levels on the shop manager.
  if (L == 0) {
    if (Level1_Handler* h = Level1_Handler::instance.get()) show(h->fader, false);
  } else if (GamePlayShopManager* s = GamePlayShopManager::instance.get()) {
    show(s->FaderCanvas, false);
  }
  if (GameManager* gm = GameManager::instance.get()) {
    show(gm->CutScene_Skip_Btn, false);
    // A level already over, or paused, keeps its controls hidden: its own screen is up and
    // Resume brings them back.
    auto up = [](const Handle<GameObject>& h) { return h && h->activeSelf(); };
    if (!up(gm->GameOver_Menu) && !up(gm->Levelclear_menu) && !up(gm->Pause_Menu)) {
      show(gm->UIControls, true);
      show(gm->Target_Panel, true);
    }
    // Unlike the controls above, this and the radar come on whatever menu is up.
    if (Component* nav = gm->hUD.get()) nav->setEnabled(true);
    show(gm->RadarPanel, true);
  }
}

}  // namespace ws
