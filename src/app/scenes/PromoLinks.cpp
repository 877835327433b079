#include "app/scenes/PromoLinks.h"

#include "platform/app/Settings.h"

namespace ws::scenes {

std::vector<PromoLink> promoLinks() {
  std::vector<PromoLink> out;
  for (char c : {'a', 'b', 'c'}) {
    const std::string key = std::string("links.promo_") + c;
    if (settings().get(key).empty()) continue;
    std::string title = settings().get(key + "_title");
    if (title.empty()) title = kPromoDefaultTitle;
    out.push_back({std::string("CrossPromo") + static_cast<char>(c - 'a' + 'A'), title});
  }
  return out;
}

}  // namespace ws::scenes
