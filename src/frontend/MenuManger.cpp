/*
 * Handles a mission choice and a few plain menu buttons. Level_selected() stores the mission and
 * then sets the highlight, the accept button and the lock from stored values. The other handlers
 * pass straight on to the scene loader, the app services or the link helper shared with
 * MenuManager.
 */
#include "frontend/MenuManger.h"

#include "frontend/MenuManager.h"
#include "platform/app/AppServices.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"

namespace ws {

MenuManger::MenuManger() {
  publish("Load_Level1", &MenuManger::Load_Level1);
  publish("Level_selected", &MenuManger::Level_selected);
  publish("Quit", &MenuManger::Quit);
  publish("MoreApps", &MenuManger::MoreApps);
  publish("RateUs", &MenuManger::RateUs);
  publish("PrivacyPolicy", &MenuManger::PrivacyPolicy);
}

void MenuManger::Load_Level1() { world().loadScene(1); }

void MenuManger::Level_selected(int selected) {
  store().setInt(keys::kMissionSelected, selected);
  levelSelected = selected;
  const int mission = store().getInt(keys::kMissionSelected);
  for (size_t i = 0; i < Selector.size(); ++i)
    if (GameObject* s = Selector[i].get()) s->setActive(static_cast<int>(i) == mission);
  // A mission is locked when its index is above the stored cleared value: with 3 stored, missions
  // 0 to 3 can be accepted and 4 is locked.
  const bool locked = store().getInt(keys::kLevelscleared) < mission;
  if (GameObject* a = AcceptBtn.get()) a->setActive(!locked);
  if (GameObject* l = LockImage.get()) l->setActive(locked);
}

void MenuManger::Quit() { appServices().quit(); }
void MenuManger::MoreApps() { openLinkSetting("links.developer_page"); }
void MenuManger::RateUs() { openLinkSetting("links.store_page"); }
void MenuManger::PrivacyPolicy() { openLinkSetting("links.privacy_page"); }

}  // namespace ws
