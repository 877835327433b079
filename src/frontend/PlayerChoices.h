#pragma once
// The player's own choices from the settings panel: music and sound switches and volumes,
// aim sensitivity and invert-Y. They are kept in the store, so they hold at once and on the
// next start; apply() hands them to the sound mixer and to the look settings.
namespace ws {

class World;

struct PlayerChoices {
  bool musicOn = true;
  bool soundOn = true;
  float musicVolume = 1.0f;  // 0..1
  float soundVolume = 1.0f;
  float lookSensitivity = 1.0f;  // factor on every look speed, kLookMin..kLookMax
  bool invertY = false;
  bool leftHanded = false;  // fire and scope buttons on the left
  // Whether the player has chosen them; until then the settings file's values hold.
  bool lookSensitivityChosen = false;
  bool invertYChosen = false;
  bool leftHandedChosen = false;

  static constexpr float kLookMin = 0.25f;
  static constexpr float kLookMax = 3.0f;

  // Never-written keys give the defaults above; a damaged value gives its default with a
  // warning.
  static PlayerChoices load();
  static void storeMusicOn(bool on);
  static void storeSoundOn(bool on);
  static void storeMusicVolume(float v);
  static void storeSoundVolume(float v);
  static void storeLookSensitivity(float k);
  static void storeInvertY(bool on);
  static void storeLeftHanded(bool on);

  // Music gain = volume while the switch is on, else 0; the same for sounds.
  float musicGain() const { return musicOn ? musicVolume : 0.0f; }
  float soundGain() const { return soundOn ? soundVolume : 0.0f; }
  // The mixer's channel gains and the settings "look.sensitivity", "look.invert_y" and
  // "hud.left_handed".
  void apply(World& w) const;
};

}  // namespace ws
