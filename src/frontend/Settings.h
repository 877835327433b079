#pragma once
// Unplaced on purpose: the settings panel's volumes are PlayerChoices, applied to the mixer.
// The settings panel's volumes: the music and sound sliders set the two sources' volumes
// every frame, and the player's music and sound volumes for the whole game. The class is
// ws::frontend::Settings, apart from the engine's ws::Settings (the settings file).
#include "platform/core/Object.h"

namespace ws {
class AudioSource;
class Slider;
}  // namespace ws

namespace ws::frontend {

class Settings : public Component {
  WS_COMPONENT(Settings)
 public:
  Handle<AudioSource> musicSource;
  Handle<AudioSource> SoundSource;
  // The panel's sliders, set to the stored volumes when the panel starts.
  Handle<Slider> musicSlider;
  Handle<Slider> soundSlider;

  Settings();
  void start() override;
  void update() override;
  void updateVolume(float volume);
  void updateSoundVolume(float volume);

  float music() const { return musicVolume; }
  float sound() const { return SoundVolume; }

 private:
  float musicVolume = 1.0f;
  float SoundVolume = 1.0f;
};

}  // namespace ws::frontend
