/*
 * Plays the level-complete sequence as a chain of tweens, each step started from the completion
 * callback of an earlier one: start, ribbonPop, squash, then star for steps 0 to 3. With all
 * pieces present it takes about 2.9 s up to the coin shower. The tweens ignore the time scale, so
 * they run while the game is paused.
 */
#include "frontend/LevelComplete.h"

#include "frontend/CoinsManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"

namespace ws {
namespace {

// Null when either object is gone; callers chain only on a non-null tween, which is what stops the
// sequence.
Tween* moveTo(World& w, const Handle<GameObject>& what, const Handle<GameObject>& to, float seconds) {
  GameObject* a = what.get();
  GameObject* b = to.get();
  if (!a || !b) return nullptr;
  return &w.tweens().move(a->transform(), b->transform().position(), seconds).setIgnoreTimeScale();
}

Tween* scaleTo(World& w, const Handle<GameObject>& what, Vec3 to, float seconds) {
  GameObject* a = what.get();
  if (!a) return nullptr;
  return &w.tweens().scale(a->transform(), to, seconds).setIgnoreTimeScale();
}

void play(const Handle<AudioSource>& h) {
  if (AudioSource* a = h.get()) a->play();
}

}  // namespace

// Each step starts when the tween before it completes; a missing piece ends the sequence
// there rather than crashing it.
void LevelComplete::start() {
  // The callbacks hold a handle rather than this, since the component may be destroyed before a
  // tween completes.
  Handle<LevelComplete> self(this);
  if (Tween* t = moveTo(world(), Box, BoxTarget, 0.5f))
    t->onComplete([self] {
      LevelComplete* lc = self.get();
      if (!lc) return;
      // The coin and its amount move together, but only the amount's tween carries the sequence
      // on.
      moveTo(lc->world(), lc->Coin, lc->CoinTarget, 0.5f);
      if (Tween* c = moveTo(lc->world(), lc->CoinText, lc->CoinText_Target, 0.5f))
        c->onComplete([self] {
          if (LevelComplete* l = self.get()) l->ribbonPop();
        });
    });
}

void LevelComplete::ribbonPop() {
  Handle<LevelComplete> self(this);
  if (Tween* t = scaleTo(world(), Ribbon, Vec3(1), 0.2f))
    t->onComplete([self] {
      if (LevelComplete* l = self.get()) l->squash();
    });
}

void LevelComplete::squash() {
  // The 0.3 s drop is not waited for: the squash and its return take 0.2 s, so the first star
  // starts while the ribbon is still falling.
  if (Tween* drop = moveTo(world(), Ribbon, RibbonTarget, 0.3f)) drop->setEase(Ease::OutBounce);
  Handle<LevelComplete> self(this);
  if (Tween* t = scaleTo(world(), Box, Vec3(1, 0.9f, 1), 0.1f))
    t->setEase(Ease::OutBounce).onComplete([self] {
      LevelComplete* l = self.get();
      if (!l) return;
      play(l->StarSound);
      if (Tween* back = scaleTo(l->world(), l->Box, Vec3(1), 0.1f))
        back->setEase(Ease::OutBounce).onComplete([self] {
          if (LevelComplete* m = self.get()) m->star(0);
        });
    });
}

// Stars pop in the order 0, 2, 1; the sound plays as stars 2 and 1 start growing (star 0's
// played at the end of the squash).
void LevelComplete::star(int step) {
  static constexpr int kOrder[3] = {0, 2, 1};
  Handle<LevelComplete> self(this);
  // Steps 0, 1 and 2 each grow a star and call the next; step 3 ends the chain by enabling the
  // coin manager.
  if (step == 3) {
    if (CoinsManager* c = coinManager_Script.get()) {
      c->setEnabled(true);
      play(c->CoinSound);
    }
    return;
  }
  if (step > 0) play(StarSound);
  if (Tween* t = scaleTo(world(), Stars[static_cast<size_t>(kOrder[step])], Vec3(1), 0.5f))
    t->setEase(Ease::OutBounce).onComplete([self, step] {
      if (LevelComplete* l = self.get()) l->star(step + 1);
    });
}

}  // namespace ws
