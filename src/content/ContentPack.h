#pragma once
// The generated sounds and images in one file, made at build time by `contentpack` from the
// same seeded generators the game would otherwise run at every start. The file is a cache:
// the generators stay the one source, and a pack that is missing, damaged or out of step
// with them is ignored (the game then generates, as before, only slower).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/Sounds.h"
#include "platform/render/ImageData.h"

namespace ws::content {

struct ContentPack {
  std::vector<SoundData> sounds;                  // every sound of soundNames(), in that order
  std::vector<std::pair<ImageData, int>> images;  // skin, effect and scenery images, each with its slice border
};

// Runs every generator: what registerAssets() registers, apart from the recorded voices.
ContentPack makeContentPack();

// Writes the pack (to a temporary name, then renamed into place); false with a reason.
bool writeContentPack(const ContentPack& pack, const std::string& path, std::string* why = nullptr);
// Reads a pack; nothing (and the reason) when the file is missing, not a pack of this
// version, truncated, or does not hold exactly the sounds the game names.
std::optional<ContentPack> readContentPack(const std::string& path, std::string* why = nullptr);

}  // namespace ws::content
