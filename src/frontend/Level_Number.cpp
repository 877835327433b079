/*
 * Shows and speaks the stored level number, then enables the caption's animation from update. The
 * stored level is 0-based: level 4 picks clip 4 and is captioned with 5.
 */
#include "frontend/Level_Number.h"

#include "frontend/LevelNumberAnim.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/StoredKeys.h"

namespace ws {

std::string Level_Number::caption(int level) { return "关 " + std::to_string(level + 1); }

void Level_Number::start() {
  const int n = store().getInt(keys::kLevelNumber);
  if (n < 0 || n > 19) return;  // caption and voice stay as they are
  if (Text* t = Level_Number_Text.get()) t->text = caption(n);
  AudioSource* voice = LevelNum_AudioSource.get();
  // With too few clips the caption still changes, but no voice plays.
  if (voice && static_cast<size_t>(n) < LevelNum_Clip.size()) {
    voice->clip = LevelNum_Clip[static_cast<size_t>(n)];
    voice->play();
  }
}

void Level_Number::update() {
  if (LevelNumberAnim* a = TextAnim.get()) a->setEnabled(true);
}

}  // namespace ws
