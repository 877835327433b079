#pragma once
// Every key the game keeps in the persistent store (platform/store/Store.h).
//
// Names live in ws::keys and follow the literal they stand for:
// keys::kLevelNumber is "Level_Number", keys::kPopUpisFirst1 is
// "popUpisFirst1". Game code writes store().getInt(keys::kTotalCoins) and
// never spells a key out. The only key built at run time is the gun-owned
// family, see gunOwnedKey().
#include <array>
#include <string>

namespace ws::keys {

// Level progress, main ladder (levels 0..19) and winter ladder (0..24).
inline constexpr const char* kLevelNumber = "Level_Number";    // int: level being played or last chosen
inline constexpr const char* kLevelUnlock = "Level_Unlock";    // int: highest open level, 0..20 (20 = all open)
inline constexpr const char* kCurrentLevel = "Current_Level";  // int: copy of Level_Unlock taken on Next
inline constexpr const char* kWinterLevelNumber = "WinterLevel_Number";
inline constexpr const char* kWinterLevelUnlock = "WinterLevel_Unlock";
inline constexpr const char* kWinterCurrentLevel = "WinterCurrent_Level";

// Coins and guns.
inline constexpr const char* kTotalCoins = "TotalCoins";          // int: coin balance
inline constexpr const char* kUnlockGuns = "UnlockGuns";          // string: owned gun digits in order obtained
inline constexpr const char* kPlayerGunIndex = "PlayerGunIndex";  // int: gun a shop preview opens at
// "Gun0" alone is the gun last browsed with a shop's arrows (written, never
// read). It is not one of the gunOwnedKey() family, which always has a digit
// after it.
inline constexpr const char* kGun0 = "Gun0";
inline constexpr const char* kIsFirst = "isFirst";  // int: first-run economy set-up done

// "Gun0" followed by the gun index in decimal: 0 -> "Gun00", 9 -> "Gun09".
// Holds 1 once that gun is owned.
std::string gunOwnedKey(int gunIndex);

// Our own key, beside the ones above: "Level_Stars" followed by the main-ladder level number
// (0..19) holds the most stars (0..3) earned in a won run of that level.
inline constexpr const char* kLevelStars = "Level_Stars";
std::string levelStarsKey(int level);
// Our own key too: "Level_BestPoints" followed by the level number holds the most points
// scored in a won run of that level.
inline constexpr const char* kLevelBestPoints = "Level_BestPoints";
std::string levelBestPointsKey(int level);

// Our own key too: rewards the ad platform has paid that are not yet granted, as a JSON list
// (online/RewardJournal.h); normally empty.
inline constexpr const char* kRewardJournal = "RewardJournal";

// One-time tutorials and pop-ups (int flags, 1 = done/shown).
inline constexpr const char* kIsFirstTime = "isFirstTime";        // main-menu tutorial completed
inline constexpr const char* kBuynewGun = "buynewGun";            // buy-new-gun tutorial pending
// Our own key: the new-gun walk's gun has been taken from a level-complete screen's offer,
// so the buy-new-gun walk has been asked for (once).
inline constexpr const char* kNewGunOffered = "NewGunOffered";
inline constexpr const char* kFirstTymeScope = "FirstTymeScope";  // scope tutorial shown
inline constexpr const char* kIsFirstScope = "isFirstScope";      // first pistol scope used (written only)
inline constexpr const char* kPopUpisFirst = "popUpisFirst";      // new-mode pop-up shown
inline constexpr const char* kPopUpisFirst1 = "popUpisFirst1";    // winter-mode pop-up shown
inline constexpr const char* kWinterPannelOpen4 = "WinterPannelOpen4";
inline constexpr const char* kWinterPannelOpen5 = "WinterPannelOpen5";
inline constexpr const char* kWinterPannelOpen6 = "WinterPannelOpen6";
inline constexpr const char* kWinterPannelOpen7 = "WinterPannelOpen7";
// The winter new-gun pop-up flags in the order the pop-ups come: [0] is the first.
inline constexpr std::array<const char*, 4> kWinterPannelOpen = {kWinterPannelOpen4, kWinterPannelOpen5, kWinterPannelOpen6,
                                                                 kWinterPannelOpen7};

// The player's choices on the settings panel (keys of our own). Flags and texts are chosen
// so that a never-written key means the default: music and sound on, full volume, look
// settings from the settings file.
inline constexpr const char* kMusicOff = "MusicOff";                // int: 1 = music switched off
inline constexpr const char* kSoundOff = "SoundOff";                // int: 1 = sounds switched off
inline constexpr const char* kMusicVolume = "MusicVolume";          // string: "0".."1", "" = 1
inline constexpr const char* kSoundVolume = "SoundVolume";          // string: "0".."1", "" = 1
inline constexpr const char* kLookSensitivity = "LookSensitivity";  // string: factor, "" = not chosen
inline constexpr const char* kLookInvertY = "LookInvertY";          // int: 0 not chosen, 1 on, 2 off
inline constexpr const char* kLeftHanded = "LeftHanded";            // int: 0 not chosen, 1 on, 2 off

// Online login.
inline constexpr const char* kUserId = "UserId";  // string

// Selection panels.
inline constexpr const char* kGunSelected2 = "GunSelected2";        // int
inline constexpr const char* kGunName = "GunName";                  // string
inline constexpr const char* kLockedGuns = "LockedGuns";            // string: "0,3,5"
inline constexpr const char* kMissionSelected = "MissionSelected";  // int

// Read but never written, so they always read 0 / "".
inline constexpr const char* kLevelscleared = "levelscleared";  // int
inline constexpr const char* kMainMenu = "MainMenu";            // int
inline constexpr const char* kBirdSelected = "BirdSelected";    // int
inline constexpr const char* kDogSelected = "DogSelected";      // int
inline constexpr const char* kBirdName = "BirdName";            // string
inline constexpr const char* kDogName = "DogName";              // string

enum class KeyType { Int, String };

struct KeyInfo {
  const char* key;
  KeyType type;
};

// Every fixed key with its type (the gunOwnedKey() family excluded), for
// state dumps and tooling.
inline constexpr auto kFixedKeys = std::to_array<KeyInfo>({
    {kLevelNumber, KeyType::Int},
    {kLevelUnlock, KeyType::Int},
    {kCurrentLevel, KeyType::Int},
    {kWinterLevelNumber, KeyType::Int},
    {kWinterLevelUnlock, KeyType::Int},
    {kWinterCurrentLevel, KeyType::Int},
    {kTotalCoins, KeyType::Int},
    {kUnlockGuns, KeyType::String},
    {kPlayerGunIndex, KeyType::Int},
    {kGun0, KeyType::Int},
    {kIsFirst, KeyType::Int},
    {kIsFirstTime, KeyType::Int},
    {kBuynewGun, KeyType::Int},
    {kNewGunOffered, KeyType::Int},
    {kFirstTymeScope, KeyType::Int},
    {kIsFirstScope, KeyType::Int},
    {kPopUpisFirst, KeyType::Int},
    {kPopUpisFirst1, KeyType::Int},
    {kWinterPannelOpen4, KeyType::Int},
    {kWinterPannelOpen5, KeyType::Int},
    {kWinterPannelOpen6, KeyType::Int},
    {kWinterPannelOpen7, KeyType::Int},
    {kUserId, KeyType::String},
    {kGunSelected2, KeyType::Int},
    {kGunName, KeyType::String},
    {kLockedGuns, KeyType::String},
    {kMissionSelected, KeyType::Int},
    {kLevelscleared, KeyType::Int},
    {kMainMenu, KeyType::Int},
    {kBirdSelected, KeyType::Int},
    {kDogSelected, KeyType::Int},
    {kBirdName, KeyType::String},
    {kDogName, KeyType::String},
    {kMusicOff, KeyType::Int},
    {kSoundOff, KeyType::Int},
    {kMusicVolume, KeyType::String},
    {kSoundVolume, KeyType::String},
    {kLookSensitivity, KeyType::String},
    {kLookInvertY, KeyType::Int},
    {kLeftHanded, KeyType::Int},
});

}  // namespace ws::keys
