#pragma once
// The nine guns in roster order: what the shops sell and show, what a level loads into
// each, and the store writes that own them. This is the one gun table; content
// (content/Guns.h) keeps only what draws and sounds a gun.
//
// Prices follow the coins a player banks by winning each level once with no misses
// (160 for level 1 .. 9230 for all 20): the gun a level asks for is affordable by then
// if the earlier ones were bought in turn. Guns 7 and 8 are unlocked by video only.
#include <array>
#include <cstdint>
#include <string>

#include "level/Ladder.h"
#include "online/RewardJournal.h"

namespace ws::guns {

inline constexpr int kGunCount = 9;
// The stat value that fills a bar.
inline constexpr float kFillMaxValue = 100.0f;

enum class Obtained { FirstStart, Coins, Video };

// Rounds in the gun when a level starts, and spare rounds carried.
struct Ammunition {
  int magazine, reserve;
};

struct GunEntry {
  const char* name;
  int32_t price;
  float scope, range, stability, damage;
  Ammunition ammo;
  Obtained obtained;
  const char* menuRequirement;   // the main-menu shop's text
  const char* menuRequireKey;    // and its localisation key ("" for none)
  const char* levelRequireKey;   // the in-level shop's localisation key ("" for none)
  const char* levelRequireText;  // and its English text, shown until the key is looked up
};

// clang-format off
inline constexpr std::array<GunEntry, kGunCount> kGuns = {{
    {"Pistol",      0,    20, 25, 60, 20, {12, 72},  Obtained::FirstStart,  "",                      "",                        "",                        ""},
    {"Magnum",      300,  30, 35, 45, 35, {6, 48},   Obtained::Coins,       "REQUIRED FOR LEVEL 03", "Shop.RequiredForLevel03", "Guns.RequiredForLevel03", "REQUIRED FOR LEVEL 03"},
    {"PDR",         500,  35, 35, 55, 30, {30, 180}, Obtained::Coins,       "REQUIRED FOR LEVEL 05", "Shop.RequiredForLevel05", "Guns.RequiredForLevel05", "REQUIRED FOR LEVEL 05"},
    {"Carbine",     700,  40, 50, 60, 40, {20, 120}, Obtained::Coins,       "REQUIRED FOR LEVEL 08", "Shop.RequiredForLevel08", "Guns.RequiredForLevel07", "REQUIRED FOR LEVEL 07"},
    {"QK Rifle",    800,  75, 70, 65, 60, {10, 60},  Obtained::Coins,       "REQUIRED FOR LEVEL 10", "Shop.RequiredForLevel10", "Guns.RequiredForLevel09", "REQUIRED FOR LEVEL 9"},
    {"Shotgun",     900,  15, 25, 40, 80, {8, 48},   Obtained::Coins,       "REQUIRED FOR LEVEL 13", "Shop.RequiredForLevel13", "Guns.RequiredForLevel11", "REQUIRED FOR LEVEL 11"},
    {"CQ Rifle",    1000, 55, 65, 70, 55, {30, 180}, Obtained::Coins,       "REQUIRED FOR LEVEL 15", "Shop.RequiredForLevel15", "Guns.RequiredForLevel13", "REQUIRED FOR LEVEL 13"},
    {"Sniper",      1500, 95, 95, 80, 90, {5, 40},   Obtained::Video,       "REQUIRED FOR LEVEL 17", "Shop.RequiredForLevel17", "Guns.RequiredForLevel15", "REQUIRED FOR LEVEL 15"},
    {"Machine Gun", 2000, 30, 70, 50, 75, {50, 250}, Obtained::Video,       "REQUIRED FOR LEVEL 20", "Shop.RequiredForLevel20", "Guns.RequiredForLevel18", "REQUIRED FOR LEVEL 18"},
}};
// clang-format on

// The gun the in-level shop previews first, by "Level_Number"; -1 for none.
inline constexpr std::array<int, ladder::kMain.levelCount()> kLevelGun = {-1, -1, 1, -1, 2, -1, 3,  -1, 4,  -1,
                                                                          5,  -1, 6, -1, 7, -1, -1, 8,  -1, 3};
constexpr int levelGun(int level) { return ladder::kMain.contains(level) ? kLevelGun[static_cast<size_t>(level)] : -1; }

constexpr bool valid(int index) { return index >= 0 && index < kGunCount; }
constexpr bool byVideo(int index) { return index == 7 || index == 8; }

// "Gun0"+index holds 1.
bool owned(int index);

// The economy's first-run set-up, once per installation: "isFirst" = 1, "TotalCoins" = 0,
// "Gun00" = 1 and "0" appended to "UnlockGuns". All four land together or not at all, so a
// game killed half way runs it again rather than leaving a player with no gun.
void firstStart();

// Takes the price and owns the gun in one store transaction: a game killed at any moment
// has either done all of it or none. False (nothing written) when the coins fall short.
bool buyWithCoins(int index, int32_t price);

// Owns the gun without taking coins (the video reward), both writes together.
void grant(int index);
// What grant() writes, for a reward paid through the reward journal.
RewardGrant grantOf(int index);

}  // namespace ws::guns
