/*
 * Keeps the music and sound volumes in step between sliders, audio sources and the store. start()
 * loads the stored values, the two published handlers store a new one and apply the choices again,
 * and update() sets each source every frame from the kept value, or to 0 while its switch is off.
 */
#include "frontend/Settings.h"

#include <algorithm>
#include <cmath>

#include "frontend/PlayerChoices.h"
#include "frontend/SoundToggleManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/ui/Ui.h"

namespace ws::frontend {

namespace {
// Limits a volume to 0..1, so 1.4 gives 1; a value that is not finite gives full volume.
float unit(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }
}  // namespace

Settings::Settings() {
  publish("updateVolume", &Settings::updateVolume);
  publish("updateSoundVolume", &Settings::updateSoundVolume);
}

void Settings::start() {
  // The volumes chosen last time, rather than full volume at every visit.
  const PlayerChoices c = PlayerChoices::load();
  musicVolume = c.musicVolume;
  SoundVolume = c.soundVolume;
  // Set without notifying, so a slider bound to the handlers below does not store again what was
  // just loaded.
  if (Slider* s = musicSlider.get()) s->setValueWithoutNotify(musicVolume);
  if (Slider* s = soundSlider.get()) s->setValueWithoutNotify(SoundVolume);
  if (AudioSource* m = musicSource.get()) m->play();
  if (AudioSource* s = SoundSource.get()) s->play();
}

void Settings::update() {
  // A switched-off source stays silent whatever its slider says.
  SoundToggleManager* t = SoundToggleManager::instance.get();
  if (AudioSource* m = musicSource.get()) m->volume = (t && !t->musicOn()) ? 0.0f : musicVolume;
  if (AudioSource* s = SoundSource.get()) s->volume = (t && !t->soundOn()) ? 0.0f : SoundVolume;
}

void Settings::updateVolume(float volume) {
  musicVolume = unit(volume);
  PlayerChoices::storeMusicVolume(musicVolume);
  // Loaded again after the store, so the new volume goes out together with the stored switches;
  // applying a default set would turn a muted channel back on.
  PlayerChoices::load().apply(world());
}

void Settings::updateSoundVolume(float volume) {
  SoundVolume = unit(volume);
  PlayerChoices::storeSoundVolume(SoundVolume);
  PlayerChoices::load().apply(world());
}

}  // namespace ws::frontend
