#pragma once
// What the two shops and the older selector do alike: fill the catalogue arrays, glide a
// stat bar, show an object, play a gun's reload sound.
#include <array>
#include <string>
#include <vector>

#include "frontend/GunCatalogue.h"
#include "platform/audio/Audio.h"
#include "platform/core/Object.h"

namespace ws {
class Image;
}

namespace ws::shopview {

void fillCatalogue(std::array<std::string, guns::kGunCount>& name, std::array<int32_t, guns::kGunCount>& price,
                   std::array<float, guns::kGunCount>& scope, std::array<float, guns::kGunCount>& range,
                   std::array<float, guns::kGunCount>& stability, std::array<float, guns::kGunCount>& damage);

// fill <- fill + (target - fill) * clamp01(speed): the bar closes that share of the distance.
void glide(const Handle<Image>& bar, float target, float speed);

void show(const Handle<GameObject>& h, bool on);

void playReload(const Handle<AudioSource>& source, const std::vector<AudioClipRef>& clips, size_t gun);

}  // namespace ws::shopview
