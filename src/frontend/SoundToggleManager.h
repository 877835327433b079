#pragma once
// The music and sound switches: each sets its source's volume to 1 or 0 and shows the
// matching dot. The choice is stored and holds for the whole game and the next start.
#include "platform/core/Object.h"

namespace ws {

class AudioSource;
class Toggle;

class SoundToggleManager : public Component {
  WS_COMPONENT(SoundToggleManager)
 public:
  static inline Handle<SoundToggleManager> instance;

  Handle<AudioSource> Music;
  Handle<AudioSource> Sound;
  Handle<GameObject> MusicOffDot, MusicOnDot, SoundOffDot, SoundOnDot;
  // The two switches, set to the stored choice when the manager starts.
  Handle<Toggle> musicToggle;
  Handle<Toggle> soundToggle;

  SoundToggleManager();
  void start() override;
  // Each receives the switch's state: true is on.
  void MuteMusic(bool muted);
  void MuteSound(bool muted);

  bool musicOn() const { return musicOn_; }
  bool soundOn() const { return soundOn_; }

 private:
  void showMusic(bool on);
  void showSound(bool on);
  bool musicOn_ = true;
  bool soundOn_ = true;
};

}  // namespace ws
