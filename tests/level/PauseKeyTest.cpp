#include "LevelFixture.h"
#include "platform/input/Input.h"

namespace wstest {
namespace {

TEST_F(LevelTest, EscapePausesAndResumesOnlyWhereTheButtonsCould) {
  loadLevel(0);
  for (int i = 0; i < 1800 && !w().find("Player(Clone)"); ++i) frames(1);
  w().input().keyEvent("Escape");
  frames(1);
  EXPECT_TRUE(shown(gm().Pause_Menu));
  EXPECT_EQ(w().time().timeScale, 0.0f);
  w().input().keyEvent("Escape");
  frames(1);
  EXPECT_FALSE(shown(gm().Pause_Menu));
  EXPECT_EQ(w().time().timeScale, 1.0f);
  // With the HUD gone (the level-complete screen) there is no pause button to press.
  winLevel(0);
  w().input().keyEvent("Escape");
  frames(1);
  EXPECT_FALSE(shown(gm().Pause_Menu));
}

}  // namespace
}  // namespace wstest
