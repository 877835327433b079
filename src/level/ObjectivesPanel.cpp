/*
 * Fills the panel's labels from two sources: mission records for the four objective lines, and the
 * store for gun, bird and dog. The equipment labels have two writers: MainMenuPanelLevelClear uses
 * the stored names, while update looks stored indices up in the name lists. Where a list holds the
 * index, the text from update replaces the other on its next run.
 */
#include "level/ObjectivesPanel.h"

#include <spdlog/spdlog.h>

#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/StoredKeys.h"

namespace ws {
namespace {

void write(const Handle<GameObject>& holder, const std::string& s) {
  if (GameObject* go = holder.get())
    if (Text* t = go->getComponentInChildren<Text>(true)) t->text = s;
}

// A stored index picks a display name; an index the list does not hold shows nothing new.
bool nameAt(const std::vector<std::string>& names, int index, std::string& out) {
  // On false, out is left untouched, so the caller must not use it.
  if (index < 0 || static_cast<size_t>(index) >= names.size()) return false;
  out = names[static_cast<size_t>(index)];
  return true;
}

}  // namespace

ObjectivesPanel::ObjectivesPanel() {
  publish("MissionObjective", &ObjectivesPanel::MissionObjective);
  publish("MainMenuPanelLevelClear", &ObjectivesPanel::MainMenuPanelLevelClear);
}

void ObjectivesPanel::start() {
  // With another stored value the equipment labels wait for update to fill them.
  if (store().getInt(keys::kMainMenu) == 1) MainMenuPanelLevelClear();
}

void ObjectivesPanel::update() {
  // One string serves all three lookups; each write depends on its own lookup succeeding, so a
  // name left from the line before is not shown under the wrong label.
  std::string name;
  if (nameAt(gunName, store().getInt(keys::kGunSelected2), name)) write(equipped1, "Gun: " + name);
  if (nameAt(birdName, store().getInt(keys::kBirdSelected), name)) write(equipped2, "Bird: " + name);
  if (nameAt(dogName, store().getInt(keys::kDogSelected), name)) write(equipped3, "Dog: " + name);
}

void ObjectivesPanel::MissionObjective(int missionNumber) {
  // The upper bound is the list's own size, so an empty list refuses every number. A refused
  // mission leaves all labels as they were.
  if (missionNumber < 0 || static_cast<size_t>(missionNumber) >= condition.size()) {
    spdlog::error("ObjectivesPanel.MissionObjective: no mission {}", missionNumber);
    return;
  }
  const myConditions& c = condition[static_cast<size_t>(missionNumber)];
  // A bonus mission ignores the record's numbers: the 200 seconds is fixed wording, not c.time.
  if (c.bonusLevel) {
    write(first, "Bonus Level:");
    write(second, "Kill as many ");
    write(third, " Birds");
    write(fourth, " in 200 Seconds");
  } else {
    write(first, "Hunt: " + std::to_string(c.hunt));
    write(second, "Score: " + std::to_string(c.points));
    write(third, "Fetched: " + std::to_string(c.fetched));
    write(fourth, "Time: " + std::to_string(c.time));
  }
  // Runs for both kinds of mission, so the equipment lines are rewritten along with the objective.
  MainMenuPanelLevelClear();
}

void ObjectivesPanel::MainMenuPanelLevelClear() {
  write(equipped1, "Gun: " + store().getString(keys::kGunName));
  write(equipped2, "Bird: " + store().getString(keys::kBirdName));
  write(equipped3, "Dog: " + store().getString(keys::kDogName));
}

}  // namespace ws
