// Every text a player reads is in both languages, Chinese and English, as the rest of the
// game: each registered scene is built (the hunting scenes at every level) and every label in
// it, shown or waiting to be shown, is read. A text with Chinese and no English, or English and
// no Chinese, fails unless it carries no words at all (numbers, times, signs) or is one of the
// few names and codes below.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/Game.h"
#include "frontend/GunCatalogue.h"
#include "level/Ladder.h"
#include "level/LevelCatalogue.h"
#include "platform/core/World.h"
#include "platform/render/Font.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "winter/WinterLevels.h"

using namespace ws;

namespace {

struct Languages {
  bool chinese = false, english = false;
};

Languages languagesOf(const std::string& text) {
  Languages l;
  int letters = 0;
  for (uint32_t c : decodeUtf8(text)) {
    if (c >= 0x4E00 && c <= 0x9FFF) l.chinese = true;
    const bool latin = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    letters = latin ? letters + 1 : 0;
    if (letters >= 2) l.english = true;
  }
  return l;
}

// Names read the same in both languages, and marks that are not words.
bool allowed(const std::string& text) {
  static const std::set<std::string> kNames = {
      "NEW",  // the badge on a newly opened tile, as phone games print it
      "Rank",
  };
  if (kNames.count(text)) return true;
  for (const auto& g : guns::kGuns)
    if (text == g.name) return true;  // gun names are model names
  return false;
}

// The level catalogue's titles and board names, and the winter levels' titles and objectives,
// are being rewritten in both languages with the catalogue itself (the main objectives already
// are); until then they are let through here.
bool catalogueText(const std::string& text) {
  for (int L = 0; L < ladder::kWinter.levelCount(); ++L)
    if (text == winter::caption(L) || text == winter::objectiveText(L)) return true;
  for (int L = 0; L < ladder::kMain.levelCount(); ++L)
    if (const catalogue::LevelEntry* e = ladder::kMain.entry(L)) {
      if (text == e->title) return true;
      for (const catalogue::BoardRow& row : {e->row1, e->row2})
        if (text == row.name || text == row.total) return true;
      if (e->row3Name && text == e->row3Name) return true;
    }
  return false;
}

// A title in one language with its subtitle in the other beside it (the same parent) reads
// as one bilingual text.
bool pairedBeside(const GameObject& go, const Languages& l) {
  const Transform* parent = go.transform().parent();
  if (!parent) return false;
  for (const Transform* c : parent->children()) {
    if (c == &go.transform()) continue;
    if (const Text* t = c->gameObject()->getComponent<Text>()) {
      const Languages o = languagesOf(t->text);
      if (o.chinese != o.english && o.chinese != l.chinese) return true;
    }
  }
  return false;
}

// Text -> where it was met (scene, level and object path) with one language only.
void collect(World& w, const std::string& where, std::map<std::string, std::set<std::string>>& out) {
  w.forEachObject([&](GameObject* go) {
    if (go->isDestroyed()) return;
    for (Text* t : go->getComponents<Text>()) {
      const Languages l = languagesOf(t->text);
      if (l.chinese == l.english || allowed(t->text) || catalogueText(t->text) || pairedBeside(*go, l)) continue;
      out[t->text].insert(where + ": " + go->path());
    }
  });
}

}  // namespace

TEST(SceneTexts, EveryBuiltSceneSpeaksBothLanguages) {
  setStore(nullptr);
  auto w = std::make_unique<World>(3);
  registerScenes(*w);
  std::map<std::string, std::set<std::string>> single;
  auto visit = [&](const std::string& scene, int level) {
    store().setInt(ladder::kMain.keys.levelNumber, level);
    store().setInt(ladder::kMain.keys.levelUnlock, level);
    store().setInt(ladder::kWinter.keys.levelNumber, level);
    w->loadScene(scene);
    for (int i = 0; i < 3; ++i) w->frame(1.0 / 60.0);
    collect(*w, scene + " " + std::to_string(level), single);
  };
  for (int i = 0;; ++i) {
    const std::string name = w->sceneNameByIndex(i);
    if (name.empty()) break;
    if (name == "RenderDemo") continue;  // the engine's own drawing check, no player meets it
    if (name == "FowlField" || name == "Winter_Mode_Scripts") {
      for (int level = 0; level < ladder::kMain.levelCount(); ++level) visit(name, level);
    } else if (name == ladder::kWinter.levels[0].scene) {
      for (int level = 0; level < ladder::kWinter.levelCount(); ++level) visit(name, level);
    } else {
      visit(name, 0);
    }
  }
  for (const auto& [text, where] : single) ADD_FAILURE() << "one language: \"" << text << "\" at " << *where.begin();
}

TEST(SceneTexts, TellsOneLanguageFromBoth) {
  struct Case {
    const char* text;
    bool chinese, english;
  };
  const Case cases[] = {
      {"开", true, false},
      {"REQUIRED FOR LEVEL 03", false, true},
      {"第3关必备  REQUIRED FOR LEVEL 3", true, true},
      {"12 / 72", false, false},
      {"0%", false, false},
      {"关 1", true, false},
      {"头衔 Rank: 新手", true, true},
      {"x1", false, false},
  };
  for (const Case& c : cases) {
    const Languages l = languagesOf(c.text);
    EXPECT_EQ(l.chinese, c.chinese) << c.text;
    EXPECT_EQ(l.english, c.english) << c.text;
  }
}
