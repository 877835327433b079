#pragma once
// The three cross-promotion buttons' contents, from the link settings: a button only for a
// game whose store page is set ("links.promo_a" .. "links.promo_c"), titled by its
// "links.promo_a_title" .. "links.promo_c_title" and pictured by the PNG file named by
// "links.promo_a_icon" .. "links.promo_c_icon"; without them, a plain bilingual title and the
// play icon.
#include <string>
#include <vector>

namespace ws::scenes {

struct PromoLink {
  std::string operation;  // "CrossPromoA" .. "CrossPromoC"
  std::string title;
  std::string icon;  // a sprite name
};

// The set links, in A, B, C order; empty when no store page is set, so the row is left out.
std::vector<PromoLink> promoLinks();

inline constexpr const char* kPromoDefaultTitle = "推荐游戏\nTRY THIS GAME";
inline constexpr const char* kPromoDefaultIcon = "IconPlay";
// An icon file bigger than this, or not a PNG of at most 512x512, is not used (a warning).
inline constexpr unsigned long long kPromoIconMaxBytes = 2ull << 20;
inline constexpr int kPromoIconMaxSide = 512;

}  // namespace ws::scenes
