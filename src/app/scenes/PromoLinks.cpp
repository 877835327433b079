/*
 * Turns the link settings into the list of promotion buttons to show. promoLinks skips each letter
 * without a link and fills in a default title, while iconFor loads the picture, registers it as a
 * sprite and hands back its name. A bad icon costs only the picture: the button stays, with the
 * default icon.
 */
#include "app/scenes/PromoLinks.h"

#include <spdlog/spdlog.h>

#include <filesystem>
#include <system_error>

#include "platform/app/Settings.h"
#include "platform/render/ImageIo.h"
#include "platform/render/Sprites.h"

namespace ws::scenes {
namespace {

// The icon file's picture as a sprite of its own, or the default with a warning.
std::string iconFor(const std::string& key, const std::string& path, char letter) {
  // No icon set is a normal case, so there is no warning.
  if (path.empty()) return kPromoDefaultIcon;
  const std::string sprite = std::string("PromoIcon") + letter;
  std::error_code ec;
  // The error code form reports a missing file without throwing, and checking the size first keeps
  // an oversized file from being decoded.
  const auto bytes = std::filesystem::file_size(path, ec);
  if (ec || bytes > kPromoIconMaxBytes) {
    spdlog::warn("settings: {} is not a readable icon of at most {} bytes; using the play icon", key, kPromoIconMaxBytes);
    return kPromoDefaultIcon;
  }
  ImageData img = readPng(path);
  if (img.width <= 0 || img.height <= 0 || img.width > kPromoIconMaxSide || img.height > kPromoIconMaxSide) {
    spdlog::warn("settings: {} is not a PNG of at most {}x{}; using the play icon", key, kPromoIconMaxSide, kPromoIconMaxSide);
    return kPromoDefaultIcon;
  }
  // The name must be set before the image is moved away.
  img.name = sprite;
  Sprites::add(std::move(img));
  return sprite;
}

}  // namespace

std::vector<PromoLink> promoLinks() {
  std::vector<PromoLink> out;
  for (char c : {'a', 'b', 'c'}) {
    const std::string key = std::string("links.promo_") + c;
    if (settings().get(key).empty()) continue;
    std::string title = settings().get(key + "_title");
    if (title.empty()) title = kPromoDefaultTitle;
    // For 'b' this gives 'B', hence "CrossPromoB" and "PromoIconB".
    const char letter = static_cast<char>(c - 'a' + 'A');
    out.push_back({std::string("CrossPromo") + letter, title, iconFor(key + "_icon", settings().get(key + "_icon"), letter)});
  }
  return out;
}

}  // namespace ws::scenes
