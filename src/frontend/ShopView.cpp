/*
 * Stateless helpers that copy the gun table into a screen's own arrays and push values into UI and
 * audio objects. A handle that resolves to nothing is skipped.
 */
#include "frontend/ShopView.h"

#include <algorithm>

#include "platform/ui/Ui.h"

namespace ws::shopview {

void fillCatalogue(std::array<std::string, guns::kGunCount>& name, std::array<int32_t, guns::kGunCount>& price,
                   std::array<float, guns::kGunCount>& scope, std::array<float, guns::kGunCount>& range,
                   std::array<float, guns::kGunCount>& stability, std::array<float, guns::kGunCount>& damage) {
  for (size_t i = 0; i < guns::kGuns.size(); ++i) {
    const guns::GunEntry& g = guns::kGuns[i];
    name[i] = g.name;
    price[i] = g.price;
    scope[i] = g.scope;
    range[i] = g.range;
    stability[i] = g.stability;
    damage[i] = g.damage;
  }
}

// Each call closes a share of the gap: fill 0.2, target 0.8 and speed 0.25 give 0.35. The clamp
// makes a speed above 1 land on the target instead of passing it.
void glide(const Handle<Image>& bar, float target, float speed) {
  Image* img = bar.get();
  if (!img) return;
  const float f = img->fillAmount();
  img->setFillAmount(f + (target - f) * std::clamp(speed, 0.0f, 1.0f));
}

void show(const Handle<GameObject>& h, bool on) {
  if (GameObject* go = h.get()) go->setActive(on);
}

void playReload(const Handle<AudioSource>& source, const std::vector<AudioClipRef>& clips, size_t gun) {
  AudioSource* a = source.get();
  // A gun without a clip in the list stays silent.
  if (!a || gun >= clips.size()) return;
  a->clip = clips[gun];
  a->play();
}

}  // namespace ws::shopview
