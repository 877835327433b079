#pragma once
// The three cross-promotion buttons' contents, from the link settings: a button only for a
// game whose store page is set ("links.promo_a" .. "links.promo_c"), titled by its
// "links.promo_a_title" .. "links.promo_c_title" or, without one, a plain bilingual title.
#include <string>
#include <vector>

namespace ws::scenes {

struct PromoLink {
  std::string operation;  // "CrossPromoA" .. "CrossPromoC"
  std::string title;
};

// The set links, in A, B, C order; empty when no store page is set, so the row is left out.
std::vector<PromoLink> promoLinks();

inline constexpr const char* kPromoDefaultTitle = "推荐游戏\nTRY THIS GAME";

}  // namespace ws::scenes
