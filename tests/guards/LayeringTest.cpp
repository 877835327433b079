// Reads every #include under a source root and reports those that break the layering:
//   - the engine (platform/) includes only the engine, and its core (platform/core/) only the
//     core: the world runs the facilities it is given and includes none of them;
//   - device code includes no other device folder (the program's main combines them), but
//     for the SDL window drawing through the GL renderer into its GL context;
//   - game code (progress level weapons wildlife frontend winter online scenery) and content
//     include no device folder (platform/gl sdl bullet curl sqlite openal headless), no device
//     library header (SDL, GL, OpenAL, Bullet, curl, SQLite) and nothing of app/;
//   - content includes no game component.
// It runs on src/ and on a small fixture tree whose wrong includes it must find.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::set<std::string> kGame = {"progress", "level", "weapons", "wildlife", "frontend", "winter", "online", "scenery"};
const std::set<std::string> kDeviceFolders = {"gl", "sdl", "bullet", "curl", "sqlite", "openal", "headless"};
// Library headers that only device code may include.
const std::regex kDeviceLibrary(R"(^(SDL2?/|SDL[._]|GL/|epoxy/|AL/|al\.h|alc\.h|btBullet|Bullet|LinearMath/|curl/|sqlite3))");

std::string firstPart(const std::string& path) { return path.substr(0, path.find('/')); }

// What is wrong with `file` (a path under the root, "level/GameManager.cpp") including
// `target`, or "" if nothing.
std::string fault(const std::string& file, const std::string& target, bool angled) {
  const std::string from = firstPart(file);
  const std::string to = firstPart(target);
  const bool game = kGame.count(from) > 0;
  if (from == "platform") {
    if (angled || target.find('/') == std::string::npos) return {};
    if (to != "platform") return "the engine includes " + to + "/";
    const std::string inner = firstPart(file.substr(file.find('/') + 1));
    const std::string facility = firstPart(target.substr(target.find('/') + 1));
    if (inner == "core" && facility != "core") return "the core includes the facility platform/" + facility + "/";
    if (kDeviceFolders.count(inner) && kDeviceFolders.count(facility) && inner != facility &&
        !(inner == "sdl" && facility == "gl"))
      return "the device folder platform/" + inner + "/ includes platform/" + facility + "/";
    return {};
  }
  if (!game && from != "content") return {};  // app/ wires everything
  if (angled) return std::regex_search(target, kDeviceLibrary) ? "includes a device library" : std::string();
  if (to == "platform") {
    const std::string rest = target.substr(target.find('/') + 1);
    if (kDeviceFolders.count(firstPart(rest))) return "includes the device folder platform/" + firstPart(rest) + "/";
    return {};
  }
  if (to == "app") return "includes the scene wiring app/";
  if (from == "content" && kGame.count(to)) return "content includes the game component folder " + to + "/";
  return {};
}

std::vector<std::string> layeringFaults(const fs::path& root) {
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<std::string> out;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string file = fs::relative(entry.path(), root).generic_string();
    std::ifstream in(entry.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      if (std::string why = fault(file, m[2], m[1] == "<"); !why.empty())
        out.push_back(file + ":" + std::to_string(n) + ": " + why + " (" + m[2].str() + ")");
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

TEST(Layering, TheSourcesKeepTheIncludeRules) {
  for (const std::string& f : layeringFaults(fs::path(WS_SOURCE_DIR) / "src")) ADD_FAILURE() << "src/" << f;
}

TEST(Layering, AWrongIncludeInTheFixtureTreeIsFound) {
  const fs::path fixture = fs::path(WS_SOURCE_DIR) / "tests" / "guards" / "layering_fixture" / "src";
  EXPECT_THAT(layeringFaults(fixture),
              ::testing::ElementsAre("content/prefabs/EffectPrefabs.h:5: content includes the game component folder scenery/ "
                                     "(scenery/RotateWith_Axis.h)",
                                     "level/GameManager.h:3: includes a device library (SDL2/SDL.h)",
                                     "level/GameManager.h:5: includes the scene wiring app/ (app/scenes/Scenes.h)",
                                     "level/GameManager.h:7: includes the device folder platform/gl/ (platform/gl/GlDevice.h)",
                                     "platform/core/Engine.h:5: the engine includes level/ (level/GameManager.h)",
                                     "platform/core/Engine.h:7: the core includes the facility platform/tween/ "
                                     "(platform/tween/Tween.h)",
                                     "platform/sdl/Window.h:6: the device folder platform/sdl/ includes platform/openal/ "
                                     "(platform/openal/OpenAlBackend.h)"));
}
