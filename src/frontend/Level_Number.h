#pragma once
// The level caption: once the intro hands over, "关 1" .. "关 20" pops up with the spoken
// level number. Disabled until the hand-over enables it.
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Object.h"

namespace ws {

class LevelNumberAnim;
class Text;

class Level_Number : public Component {
  WS_COMPONENT(Level_Number)
 public:
  Handle<Text> Level_Number_Text;
  Handle<AudioSource> LevelNum_AudioSource;
  std::vector<AudioClipRef> LevelNum_Clip;  // the 20 spoken numbers, by 0-based level
  Handle<LevelNumberAnim> TextAnim;

  void start() override;
  void update() override;

  // "关 1" for level 0.
  static std::string caption(int level);
};

}  // namespace ws
