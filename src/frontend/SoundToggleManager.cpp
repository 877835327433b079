/*
 * Keeps two switches, their audio sources, their dots and the stored choices in step. At the start
 * the stored choices are painted onto the screen; afterwards a switch event paints, stores and
 * applies the new state, in that order.
 */
#include "frontend/SoundToggleManager.h"

#include "frontend/PlayerChoices.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/ui/Ui.h"

namespace ws {

namespace {
void show(const Handle<GameObject>& h, bool on) {
  if (GameObject* go = h.get()) go->setActive(on);
}
}  // namespace

SoundToggleManager::SoundToggleManager() {
  publish("MuteMusic", &SoundToggleManager::MuteMusic);
  publish("MuteSound", &SoundToggleManager::MuteSound);
}

void SoundToggleManager::start() {
  instance = this;
  const PlayerChoices c = PlayerChoices::load();
  // Set without notifying, so restoring the switch does not count as a player's change and store
  // the choice again.
  if (Toggle* t = musicToggle.get()) t->setIsOnWithoutNotify(c.musicOn);
  if (Toggle* t = soundToggle.get()) t->setIsOnWithoutNotify(c.soundOn);
  showMusic(c.musicOn);
  showSound(c.soundOn);
}

void SoundToggleManager::showMusic(bool on) {
  musicOn_ = on;
  if (AudioSource* m = Music.get()) m->volume = on ? 1.0f : 0.0f;
  show(MusicOffDot, !on);
  show(MusicOnDot, on);
}

void SoundToggleManager::showSound(bool on) {
  soundOn_ = on;
  if (AudioSource* s = Sound.get()) s->volume = on ? 1.0f : 0.0f;
  show(SoundOffDot, !on);
  show(SoundOnDot, on);
}

void SoundToggleManager::MuteMusic(bool muted) {
  showMusic(muted);
  PlayerChoices::storeMusicOn(muted);
  // The choices are loaded afresh, so the store above must come first or apply would work with the
  // old value.
  PlayerChoices::load().apply(world());
}

void SoundToggleManager::MuteSound(bool muted) {
  showSound(muted);
  PlayerChoices::storeSoundOn(muted);
  PlayerChoices::load().apply(world());
}

}  // namespace ws
