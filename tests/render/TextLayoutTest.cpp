// Text: the CJK font covers what the game shows and what players type; lines wrap at
// spaces and between Chinese characters; alignment and the caret.
#include <gtest/gtest.h>

#include "platform/render/Font.h"

using namespace ws;

namespace {

Font& font() {
  Font& f = Font::shared();
  return f;
}

// Glyph rows of a layout: distinct baselines, top to bottom.
int rowsOf(const TextLayout& l) {
  std::vector<float> ys;
  for (auto& g : l.glyphs) {
    float base = g.pos.y + g.glyph.h - g.glyph.bearingY;
    bool seen = false;
    for (float y : ys) seen = seen || std::abs(y - base) < 0.5f;
    if (!seen) ys.push_back(base);
  }
  return int(ys.size());
}

}  // namespace

TEST(RenderText, TheFontDrawsEveryCharacterOfTheGamesTexts) {
  ASSERT_TRUE(font().ok()) << "the CJK font did not load (fonts-wqy-microhei)";
  const char* texts[] = {"哦，出错了", "解锁枪支", "超时复活+时长",   "结算视频双倍金币", "时间 1:00",      "水平 01",
                         "关 20",      "第1关",    "点击次数",        "你输入了：",       "张伟",           "王秀英",
                         "身份证号码", "真实姓名", "野鸭 老鹰 鹿 熊", "金币×2！",         "Level Complete", "0123456789%+-:/"};
  for (const char* t : texts)
    for (uint32_t cp : decodeUtf8(t))
      if (cp != ' ') EXPECT_TRUE(font().hasGlyph(cp)) << t << ": U+" << std::hex << cp;
}

TEST(RenderText, Utf8DecodingReplacesBrokenBytes) {
  EXPECT_EQ(decodeUtf8("a中"), (std::vector<uint32_t>{'a', 0x4E2D}));
  EXPECT_EQ(decodeUtf8("\xE4\xB8"), (std::vector<uint32_t>{0xFFFD, 0xFFFD}));  // cut short
  EXPECT_EQ(decodeUtf8("\xFF"
                       "b"),
            (std::vector<uint32_t>{0xFFFD, 'b'}));
}

TEST(RenderText, LinesWrapAtSpacesAndBetweenChineseCharacters) {
  TextLayoutOptions o;
  o.pixelSize = 20;
  o.alignment = TextAnchor::UpperLeft;
  o.height = 200;
  struct Case {
    const char* text;
    float width;
    bool wrap;
    int rows;  // -1: more than one
  } cases[] = {
      {"short", 400, true, 1},
      {"hunt the ducks before the time runs out", 120, true, 4},
      {"hunt the ducks before the time runs out", 120, false, 1},
      {"在规定时间内猎杀五只野鸭和三只老鹰", 100, true, 4},
      {"one\ntwo\nthree", 400, true, 3},
      {"Supercalifragilistic", 40, true, -1},  // one long word still breaks, somewhere
  };
  for (auto& c : cases) {
    o.width = c.width;
    o.wrap = c.wrap;
    TextLayout l = layoutText(font(), c.text, o);
    if (c.rows > 0)
      EXPECT_EQ(rowsOf(l), c.rows) << c.text;
    else
      EXPECT_GT(rowsOf(l), 1) << c.text;
    EXPECT_EQ(l.lines, rowsOf(l)) << c.text;
    if (c.wrap)
      for (auto& g : l.glyphs) EXPECT_LE(g.pos.x + g.glyph.w, c.width + 3) << c.text;
  }
}

TEST(RenderText, ClosingPunctuationDoesNotStartALine) {
  TextLayoutOptions o;
  o.pixelSize = 20;
  o.alignment = TextAnchor::UpperLeft;
  o.height = 200;
  // Exactly five characters fit; the comma must not lead the second line.
  o.width = 20 * 5 + 1;
  TextLayout l = layoutText(font(), "哦哦哦哦哦，出错了", o);
  ASSERT_EQ(l.lines, 2);
  // The first glyph of the second line is a character, not the comma: it starts at x = 0.
  float secondTop = 1e9;
  const PlacedGlyph* first = nullptr;
  for (auto& g : l.glyphs)
    if (g.pos.y < secondTop - 1) secondTop = g.pos.y, first = &g;
  ASSERT_NE(first, nullptr);
  EXPECT_LT(first->pos.x, 3.0f);
  EXPECT_GT(first->glyph.w, 10);  // a full character, not a comma
}

TEST(RenderText, AlignmentPlacesTheBlockInItsBox) {
  TextLayoutOptions o;
  o.pixelSize = 24;
  o.width = 300;
  o.height = 100;
  auto extent = [&](TextAnchor a) {
    o.alignment = a;
    TextLayout l = layoutText(font(), "Wildscope 猎场", o);
    Vec2 mn(1e9), mx(-1e9);
    for (auto& g : l.glyphs) mn = glm::min(mn, g.pos), mx = glm::max(mx, g.pos + Vec2(g.glyph.w, g.glyph.h));
    return std::make_pair(mn, mx);
  };
  auto [lMin, lMax] = extent(TextAnchor::UpperLeft);
  auto [cMin, cMax] = extent(TextAnchor::MiddleCenter);
  auto [rMin, rMax] = extent(TextAnchor::LowerRight);
  EXPECT_LT(lMin.x, 4);
  EXPECT_NEAR((cMin.x + cMax.x) * 0.5f, 150, 4);
  EXPECT_GT(rMax.x, 296);
  EXPECT_LE(rMax.x, 301);
  EXPECT_GT(lMax.y, 90);                         // top row near the top
  EXPECT_NEAR((cMin.y + cMax.y) * 0.5f, 50, 6);  // centred
  EXPECT_LT(rMin.y, 10);                         // bottom row near the bottom
}

TEST(RenderText, CaretSitsAfterTheLastCharacter) {
  TextLayoutOptions o;
  o.pixelSize = 30;
  o.width = 400;
  o.height = 50;
  o.alignment = TextAnchor::MiddleLeft;
  TextLayout empty = layoutText(font(), "", o);
  TextLayout one = layoutText(font(), "中", o);
  TextLayout two = layoutText(font(), "中文", o);
  EXPECT_NEAR(empty.caret.x, 0, 0.5f);
  EXPECT_GT(one.caret.x, 20);
  EXPECT_NEAR(two.caret.x, 2 * one.caret.x, 1.0f);
  EXPECT_EQ(one.caret.y, two.caret.y);
}
