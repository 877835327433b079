// The HUD's level panel (title and objective, top left) holds every level's objective:
// three objective lines with their empty lines between them fit the objective's box, and
// that box sits under the title and inside the panel, so no line is drawn over the title.
#include <gtest/gtest.h>

#include <string>

#include "LevelFixture.h"
#include "level/Ladder.h"
#include "platform/render/Font.h"
#include "platform/ui/Ui.h"

using namespace ws;
using namespace wstest;

namespace {

// The text's rows laid out as the UI draws them, in the canvas' reference units.
float textHeight(const Text& t) {
  TextLayoutOptions o;
  const Rect r = t.getComponent<RectTransform>()->rect();
  o.width = r.size().x;
  o.height = r.size().y;
  o.alignment = t.alignment;
  o.wrap = t.wrap;
  o.pixelSize = static_cast<int>(t.fontSize);
  return layoutText(Font::shared(), t.text, o).extent.y;
}

}  // namespace

TEST_F(LevelTest, EveryLevelsObjectiveFitsUnderItsTitleInTheLevelPanel) {
  ASSERT_TRUE(Font::shared().ok());
  for (int level = 0; level < ladder::kMain.levelCount(); ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    loadLevel(level);
    const Text& title = *hud().LevelNum_Text;
    const Text& objective = *hud().DuckObjectiveText;
    ASSERT_FALSE(objective.text.empty());
    const Rect box = objective.getComponent<RectTransform>()->screenRect();
    const Rect head = title.getComponent<RectTransform>()->screenRect();
    const Rect panel = objective.transform().parent()->gameObject()->getComponent<RectTransform>()->screenRect();
    EXPECT_LE(textHeight(objective), objective.getComponent<RectTransform>()->rect().size().y) << objective.text;
    EXPECT_LE(box.max.y, head.min.y + 0.5f) << "the objective's box reaches into the title";
    EXPECT_GE(box.min.y, panel.min.y - 0.5f) << "the objective's box runs out of the panel";
  }
}
