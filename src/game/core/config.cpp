#include "game/core/config.h"

#include "engine/audio/sound.h"
#include "engine/storage/device.h"

namespace game {
namespace {

constexpr int LowMemoryLimit = 1600;  // megabytes
constexpr int ForcedLowMemory = 1024;

const ResetHook resetWithEachGame(&Config::Reset);

}  // namespace

int Config::GetDeviceMemory() { return debugForceLowMemory ? ForcedLowMemory : Device().MemoryMb; }

bool Config::IsLowMemoryDevice() { return GetDeviceMemory() > 0 && GetDeviceMemory() < LowMemoryLimit; }

// The managers' handles need no reset: they emptied with the last game's nodes.
void Config::Reset() {
  muteAll = leftHand_Vehicle = leftHand_Character = greenBlood = false;
  PadMode = PadModeEnum::Buttons;
  Quality = QualityEnum::Medium;
  AimHelper = KIDSMODE = true;
  enableReturnToMenuInterstitial = enableStartupInterstitial = false;

  STARS = COINS = RANK = HIGHESTRANK = 0;
  StatDistance = StatTimeflight = 0;

  Step = LastStep = GameStepEnum::Init;
  MissionStep = MissionStepEnum::None;
  PlayerControl = PlayerControlEnum::None;
  LostDirectShow = isRestarting = PauseBecauseInterstitial = MenuOnce = isInitailzed = false;
  AudioTime = 0;
  nbMissionJouer = nbMissionMenu = 0;
  PubHz = 2;
  OnInitializationComplete.Clear();

  ScreenWidth = ScreenHeight = 0;
  WidthRatio = 1;
  lowMemoryDevice = refreshObjectQuality = refreshObjectsForceFullRefresh = false;
  ObjectDistance = MediumDistance = LargeDistance = ExtraDistance = refreshObjectQualityCount = 0;
  checkLowFps = true;

  DEBUG = debugPoliceStationSpawn = FPS_SHOW = debugForceLowMemory = false;
}

std::string_view NameOf(Config::WeaponEnum weapon) {
  static constexpr std::array names = {
      "None", "Glock", "Colt",       "Magnum", "Deagle", "M24Snipe",     "Dragunov",  "Awp",      "Remington",
      "Sp12", "Negev", "Famas",      "Aks",    "Scar",   "M4A1",         "Ak47",      "Mac10",    "Mp5",
      "Uzi",  "M72",   "CarlGustav", "He1",    "Smoke1", "ColorDefault", "ColorBlue", "ColorRed", "ColorWhite"};
  const auto index = static_cast<std::size_t>(weapon);
  return names[index < names.size() ? index : 0];
}

std::string_view NameOf(Config::WeaponTypeUIEnum category) {
  static constexpr std::array names = {"None",  "Pistol", "Shotgun", "SMG",    "SmallRifle",
                                       "Rifle", "Snipe",  "LMG",     "Bazooka"};
  const auto index = static_cast<std::size_t>(category);
  return names[index < names.size() ? index : 0];
}

void PlayClick() {
  if (Config::MyAudioClic) Config::MyAudioClic->Play();
}

}  // namespace game
