#pragma once
// The game's skin shared by the menu and the hunting screens: colours, nine-sliced images and
// labels that stay readable over the scenery. Sizes are reference units of the 1920x1080 canvas.
#include <string>

#include "platform/ui/UiBuilder.h"

namespace ws::scenes::skin {

inline const Vec4 kInk{0.16f, 0.12f, 0.08f, 1};  // text on the cream cards
inline const Vec4 kWhite{1, 1, 1, 1};
inline const Vec4 kGold{1.0f, 0.86f, 0.35f, 1};
inline const Vec4 kDim{0.02f, 0.03f, 0.05f, 0.72f};  // behind modal panels
inline const Vec4 kOutline{0, 0, 0, 0.7f};

Image* sliced(Image* img);

// A label; white and gold text gets a dark outline so it reads over the scenery and the sky.
struct Label {
  std::string name = "Text";
  Vec2 anchor = uib::kCenter;
  Vec2 pos{0};
  Vec2 size{400, 80};
  std::string text;
  float fontSize = 40;
  Vec4 color = kInk;
  TextAnchor align = TextAnchor::MiddleCenter;
};
Text* label(GameObject* parent, const Label& def);

}  // namespace ws::scenes::skin
