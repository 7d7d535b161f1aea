/*
 * Holds the registry's start values, the low-memory test and the spellings of two enums used in
 * stored keys. The registry's fields are static and declared without initialisers, so until
 * `Reset` has run they read as zero: defaults such as the `PubHz` of 2 or the `PlayerControl` of
 * `None` are set nowhere else here. A field added to the registry therefore needs a line in
 * `Reset` too, or it keeps its value across a reset.
 */
#include "game/core/config.h"

#include "engine/audio/sound.h"
#include "engine/storage/device.h"

namespace game {
namespace {

constexpr int LowMemoryLimit = 1600;  // megabytes
constexpr int ForcedLowMemory = 1024;

const ResetHook resetWithEachGame(&Config::Reset);

}  // namespace

// The debug switch replaces the device's own reading with 1024, which is below the limit of 1600,
// so `IsLowMemoryDevice` then answers true on any machine.
int Config::GetDeviceMemory() { return debugForceLowMemory ? ForcedLowMemory : Device().MemoryMb; }

// A reading of zero or less does not count as low, and the limit itself is already enough: 1599 is
// low, 1600 is not.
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
  // The neutral value of a ratio is one, not zero: it stands for a screen 1280 pixels wide.
  WidthRatio = 1;
  lowMemoryDevice = refreshObjectQuality = refreshObjectsForceFullRefresh = false;
  ObjectDistance = MediumDistance = LargeDistance = ExtraDistance = refreshObjectQualityCount = 0;
  checkLowFps = true;

  DEBUG = debugPoliceStationSpawn = FPS_SHOW = debugForceLowMemory = false;
}

// These names are parts of stored keys, so each is spelt beside its value, never taken from a position; the switches
// name every value, so the compiler refuses a new one without its name.
std::string_view NameOf(Config::WeaponEnum weapon) {
  using enum Config::WeaponEnum;
  switch (weapon) {
    case None: return "None";
    case Glock: return "Glock";
    case Colt: return "Colt";
    case Magnum: return "Magnum";
    case Deagle: return "Deagle";
    case M24Snipe: return "M24Snipe";
    case Dragunov: return "Dragunov";
    case Awp: return "Awp";
    case Remington: return "Remington";
    case Sp12: return "Sp12";
    case Negev: return "Negev";
    case Famas: return "Famas";
    case Aks: return "Aks";
    case Scar: return "Scar";
    case M4A1: return "M4A1";
    case Ak47: return "Ak47";
    case Mac10: return "Mac10";
    case Mp5: return "Mp5";
    case Uzi: return "Uzi";
    case M72: return "M72";
    case CarlGustav: return "CarlGustav";
    case He1: return "He1";
    case Smoke1: return "Smoke1";
    case ColorDefault: return "ColorDefault";
    case ColorBlue: return "ColorBlue";
    case ColorRed: return "ColorRed";
    case ColorWhite: return "ColorWhite";
  }
  // Reached only by a value outside the enumerators, such as a number cast to the type; it then
  // shares the spelling of `None`, and so any key built from it.
  return "None";
}

std::string_view NameOf(Config::WeaponTypeUIEnum category) {
  using enum Config::WeaponTypeUIEnum;
  switch (category) {
    case None: return "None";
    case Pistol: return "Pistol";
    case Shotgun: return "Shotgun";
    case SMG: return "SMG";
    case SmallRifle: return "SmallRifle";
    case Rifle: return "Rifle";
    case Snipe: return "Snipe";
    case LMG: return "LMG";
    case Bazooka: return "Bazooka";
  }
  return "None";
}

void PlayClick() {
  if (Config::MyAudioClic) Config::MyAudioClic->Play();
}

}  // namespace game
