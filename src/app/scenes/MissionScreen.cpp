// The level's mission card, opened from the gun selection: the mission's name, what it asks
// (animals to hunt, the points they bring, the time allowed) and the gun chosen for it.
#include <string>

#include "app/scenes/HuntingScene.h"
#include "app/scenes/HuntingUi.h"
#include "content/Guns.h"
#include "frontend/GunCatalogue.h"
#include "frontend/GamePlayShopManager.h"
#include "level/ClockTable.h"
#include "level/Ladder.h"
#include "level/MissionObjectiveText.h"
#include "level/ObjectivesPanel.h"
#include "weapons/KillTally.h"

namespace ws::scenes::hunting {

namespace {

// A main level's mission record, from its win test and its countdown: no bonus levels, no
// birds fetched (no dog hunts with the player).
myConditions missionOf(const catalogue::LevelEntry& e, int level) {
  myConditions c;
  for (const catalogue::KillGoal& g : e.goals) {
    c.hunt += g.count;
    c.points += g.count * KillTally::pointsFor(g.species);
  }
  if (const countdown::Allowance* a = countdown::allowance(level)) c.time = a->minutes * 60 + static_cast<int>(a->seconds);
  return c;
}

}  // namespace

void buildMission(HuntingScene& s) {
  GamePlayShopManager* shop = s.gunSelection;
  GameObject* panel = shop ? shop->GunSelectionPanel.get() : nullptr;
  // Level 0 opens without a gun selection, so without its mission card.
  if (!panel || !shop->gameObject()->activeSelf() || !ladder::kMain.entry(s.level)) return;

  // On the gun selection's canvas, so the panel is live (and its gun name kept) from the start.
  ObjectivesPanel* op = shop->gameObject()->addComponent<ObjectivesPanel>();
  for (int i = 0; i < ladder::kMain.levelCount(); ++i) op->condition.push_back(missionOf(*ladder::kMain.entry(i), i));
  for (const guns::GunEntry& g : guns::kGuns) op->gunName.emplace_back(g.name);

  GameObject* card = nullptr;
  GameObject* pop = modal(shop->gameObject(), "MissionPanel", Vec2(900, 760), "任务  MISSION", &card);
  // The mission's lines are named in English; this says in Chinese what they are.
  label(card, {.name = "Subtitle", .pos = {0, 262}, .size = {800, 50}, .text = "本关任务与装备", .fontSize = 32, .color = kInk});
  label(card, {.name = "MissionObjectiveText", .pos = {0, 210}, .size = {800, 80}, .fontSize = 50, .color = kInk})
      ->gameObject()
      ->addComponent<MissionObjectiveText>();
  Handle<GameObject>* lines[] = {&op->first, &op->second, &op->third, &op->fourth, &op->equipped1};
  float y = 120;
  for (Handle<GameObject>* line : lines) {
    *line = label(card, {.name = "Line", .pos = {0, y}, .size = {760, 70}, .fontSize = 44})->gameObject();
    y -= 70;
  }
  Handle<GameObject> hp(pop);
  action(card, {.name = "OkButton", .anchor = kBottom, .pos = {0, 100}, .size = {380, 120}, .text = "好的 OK"})
      ->addListener([hp] {
        if (GameObject* g = hp.get()) g->setActive(false);
      });
  pop->setActive(false);

  Button* open = action(panel, {.name = "MissionButton",
                                .anchor = kTopLeft,
                                .pos = {230, -80},
                                .size = {340, 110},
                                .text = "任务 MISSION",
                                .fontSize = 40,
                                .sprite = "ButtonBlue",
                                .target = op,
                                .operation = "MissionObjective",
                                .args = {static_cast<double>(s.level)}});
  open->addListener([hp] {
    if (GameObject* g = hp.get()) g->setActive(true);
  });
}

}  // namespace ws::scenes::hunting
