/*
 * Keeps the player's options in the store and carries them to the mixer and the settings. load()
 * builds a full set from the stored keys, each store function writes one key, and apply() hands a
 * loaded set out. Storing alone changes nothing that is heard or felt: a caller has to load and
 * apply afterwards.
 */
#include "frontend/PlayerChoices.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/app/Settings.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/StoredKeys.h"

namespace ws {

namespace {

// Fractions are kept as decimal text, so a never-written key ("") is told from a chosen 0.
float readFraction(const char* key, float fallback, float lo, float hi, bool* valid = nullptr) {
  const std::string s = store().getString(key);
  // Cleared up front, so both early returns report the value as not chosen.
  if (valid) *valid = false;
  if (s.empty()) return fallback;
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be a number in range: "0.5x" stops before the end and is refused, and so
  // is "1.2" for a volume. A refused value gives the fallback and is not clamped.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v) || v < lo || v > hi) {
    spdlog::warn("stored {} is not a number from {} to {}; using {}", key, lo, hi, fallback);
    return fallback;
  }
  if (valid) *valid = true;
  return v;
}

void writeFraction(const char* key, float v, float lo, float hi) {
  // A NaN would pass through std::clamp and be stored as text that readFraction() refuses, so
  // anything not finite becomes the upper limit. Other values are clamped: a look factor of 5 is
  // stored as 3.
  const float c = std::isfinite(v) ? std::clamp(v, lo, hi) : hi;
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, c);
  // Should the conversion fail, empty text is stored, which reads back as never written.
  store().setString(key, std::string(buf, ec == std::errc() ? end : buf));
}

}  // namespace

PlayerChoices PlayerChoices::load() {
  PlayerChoices c;
  // The switches are stored as "off" flags, so a key never written reads as 0 and means on.
  c.musicOn = store().getInt(keys::kMusicOff) == 0;
  c.soundOn = store().getInt(keys::kSoundOff) == 0;
  c.musicVolume = readFraction(keys::kMusicVolume, 1.0f, 0.0f, 1.0f);
  c.soundVolume = readFraction(keys::kSoundVolume, 1.0f, 0.0f, 1.0f);
  c.lookSensitivity = readFraction(keys::kLookSensitivity, 1.0f, kLookMin, kLookMax, &c.lookSensitivityChosen);
  // A value other than 1 or 2 counts as not chosen and leaves the flag false; left-handed works
  // the same way.
  const int inv = store().getInt(keys::kLookInvertY);
  c.invertY = inv == 1;
  c.invertYChosen = inv == 1 || inv == 2;
  const int left = store().getInt(keys::kLeftHanded);
  c.leftHanded = left == 1;
  c.leftHandedChosen = left == 1 || left == 2;
  return c;
}

void PlayerChoices::storeMusicOn(bool on) { store().setInt(keys::kMusicOff, on ? 0 : 1); }
void PlayerChoices::storeSoundOn(bool on) { store().setInt(keys::kSoundOff, on ? 0 : 1); }
void PlayerChoices::storeMusicVolume(float v) { writeFraction(keys::kMusicVolume, v, 0.0f, 1.0f); }
void PlayerChoices::storeSoundVolume(float v) { writeFraction(keys::kSoundVolume, v, 0.0f, 1.0f); }
void PlayerChoices::storeLookSensitivity(float k) { writeFraction(keys::kLookSensitivity, k, kLookMin, kLookMax); }
// 0 (never written): not chosen, so the settings file holds; 1 on, 2 off.
void PlayerChoices::storeInvertY(bool on) { store().setInt(keys::kLookInvertY, on ? 1 : 2); }
void PlayerChoices::storeLeftHanded(bool on) { store().setInt(keys::kLeftHanded, on ? 1 : 2); }

void PlayerChoices::apply(World& w) const {
  w.audio().setChannelGain(AudioChannel::Music, musicGain());
  w.audio().setChannelGain(AudioChannel::Sound, soundGain());
  // Only once the player has chosen, so a settings file or command line holds until then.
  if (lookSensitivityChosen) settings().set("look.sensitivity", std::to_string(lookSensitivity));
  if (invertYChosen) settings().set("look.invert_y", invertY ? "true" : "false");
  if (leftHandedChosen) settings().set("hud.left_handed", leftHanded ? "true" : "false");
}

}  // namespace ws
