// The level caption over the hunting ground: "关 N" in gold under the level panel, clear of the
// target board and the crosshair, scaled from nothing by its animation once the intro hands
// over, with the spoken number; and the level's records.
#include "app/scenes/HuntingScene.h"
#include "app/scenes/HuntingUi.h"
#include "content/Assets.h"
#include "frontend/LevelNumberAnim.h"
#include "frontend/LevelRecord.h"
#include "frontend/Level_Number.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"

namespace ws::scenes::hunting {

void buildLevelCaption(HuntingScene& s) {
  World& w = s.world;
  (void)s.level;  // the caption is written when it runs, from the stored level
  GameObject* canvas = uib::canvas(w, "LevelCaptionCanvas", 3);
  Text* text =
      label(canvas,
            {.name = "LevelNumberText", .anchor = kLeft, .pos = {300, 10}, .size = {560, 200}, .fontSize = 170, .color = kGold});
  text->raycastTarget = false;
  GameObject* caption = text->gameObject();
  caption->transform().localScale = Vec3(0.0f);

  LevelNumberAnim* anim = caption->addComponent<LevelNumberAnim>();
  anim->LevelText = caption;
  anim->setEnabled(false);

  GameObject* holder = w.createObject("Level_Number");
  Level_Number* ln = holder->addComponent<Level_Number>();
  ln->Level_Number_Text = text;
  AudioSource* voice = holder->addComponent<AudioSource>();
  ln->LevelNum_AudioSource = voice;
  for (int i = 0; i < 20; ++i) ln->LevelNum_Clip.push_back(AudioClips::get(content::voiceClipName(i)));
  ln->TextAnim = anim;
  ln->setEnabled(false);  // the intro's hand-over enables it

  w.createObject("LevelRecord")->addComponent<LevelRecord>();
}

}  // namespace ws::scenes::hunting
