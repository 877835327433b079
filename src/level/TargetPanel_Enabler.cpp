#include "level/TargetPanel_Enabler.h"

#include <algorithm>

#include "level/GamePlayController.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/StoredKeys.h"

namespace ws {

namespace stars {

const LevelStars* levelStars(int level) {
  if (level < 0 || level >= catalogue::kLevelCount) return nullptr;
  return &kLevelStars[static_cast<size_t>(level)];
}

bool holds(const StarRule& r, const catalogue::Kills& k) {
  return r.used &&
         std::all_of(r.goals.begin(), r.goals.end(), [&](const catalogue::KillGoal& g) { return catalogue::goalMet(g, k); });
}

}  // namespace stars

namespace {
void write(const Handle<Text>& h, const char* s) {
  if (Text* t = h.get()) t->text = s;
}
}  // namespace

void TargetPanel_Enabler::start() {
  instance = this;
  level_ = store().getInt(keys::kLevelNumber);
  const catalogue::LevelEntry* e = catalogue::entry(level_);
  if (!e) return;
  write(TargetName1, e->row1.name);
  write(TargetName2, e->row2.name);
  write(TargetName3, e->row3Name);
  write(TotalKill1, e->row1.total);
  write(TotalKill2, e->row2.total);
  write(TotalKill3, "");
}

bool& TargetPanel_Enabler::flag(int slot) { return slot == 0 ? target1 : slot == 1 ? target2 : target3; }

int TargetPanel_Enabler::starsEarned() const { return static_cast<int>(std::count(earned_.begin(), earned_.end(), true)); }

int TargetPanel_Enabler::starsAtWin() const {
  const stars::LevelStars* ls = stars::levelStars(level_);
  if (!ls) return starsEarned();
  const catalogue::Kills k = catalogue::Kills::current();
  int n = 0;
  for (int s = 0; s < stars::kStarCount; ++s) {
    const size_t i = static_cast<size_t>(s);
    if (earned_[i]) {
      ++n;
      continue;
    }
    if (s > 0 && ls->eagleBlocks12 && k.eagle != 0) continue;
    const bool waiting = s == 0 ? target1 : s == 1 ? target2 : target3;
    if (waiting && stars::holds(ls->star[i], k)) ++n;
  }
  return n;
}

void TargetPanel_Enabler::update() {
  // The level is the one this board started in: after Next has stored the following level,
  // the old scene runs on behind the loading screen and must not test that level's stars.
  const stars::LevelStars* ls = stars::levelStars(level_);
  if (!ls) return;
  if (ls->twoStars)
    if (GameObject* placeholder = emptyStars[2].get()) placeholder->setActive(false);
  const catalogue::Kills k = catalogue::Kills::current();
  for (int s = 0; s < stars::kStarCount; ++s) {
    if (s > 0 && ls->eagleBlocks12 && k.eagle != 0) break;
    const stars::StarRule& rule = ls->star[static_cast<size_t>(s)];
    // One pop per star: restarting it in every frame its test holds would stutter the
    // sound and keep the star from ever growing.
    if (flag(s) && !earned_[static_cast<size_t>(s)] && stars::holds(rule, k)) pop(s, rule);
  }
  keepBest();
}

void TargetPanel_Enabler::pop(int slot, const stars::StarRule& rule) {
  earned_[static_cast<size_t>(slot)] = true;
  if (rule.sound)
    if (AudioSource* a = StarPoping.get()) a->play();
  GameObject* star = targetStars[static_cast<size_t>(slot)].get();
  if (!star) {
    flag(slot) = false;  // nothing to show, so nothing to wait for
    return;
  }
  Handle<TargetPanel_Enabler> self(this);
  Handle<GameObject> starH(star);
  Handle<GameObject> place = TargetPos[static_cast<size_t>(slot)];
  const Ease fly = rule.fly;
  world()
      .tweens()
      .scale(star->transform(), Vec3(stars::kPopScale), stars::kEnlargeSeconds)
      .setEase(rule.enlarge)
      .onComplete([self, starH, place, fly, slot] {
        GameObject* s = starH.get();
        if (!s) return;
        s->world().tweens().scale(s->transform(), Vec3(1), stars::kShrinkSeconds).onComplete([self, starH, place, fly, slot] {
          GameObject* s2 = starH.get();
          if (!s2) return;
          const Vec3 to = place ? place->transform().position() : s2->transform().position();
          s2->world().tweens().move(s2->transform(), to, stars::kFlySeconds).setEase(fly).onComplete([self, slot] {
            if (TargetPanel_Enabler* b = self.get()) b->flag(slot) = false;
          });
        });
      });
}

// Once the HUD controller has taken the win, the stars earned so far count for the level's
// best. Stars still popping in the two seconds before the level-complete screen count too.
void TargetPanel_Enabler::keepBest() {
  GamePlayController* gpc = GamePlayController::instance.get();
  if (!gpc || gpc->CompPanelOpen) return;
  const int earned = starsEarned();
  if (earned <= savedBest_) return;
  const std::string key = keys::levelStarsKey(level_);
  savedBest_ = std::max(earned, store().getInt(key));
  if (savedBest_ == earned) store().setInt(key, earned);
}

}  // namespace ws
