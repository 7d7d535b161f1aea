/*
 * Prepares the process at the first StartUp, guarded by isInitailzed; later ones refresh only the
 * low-frame-rate check. Saved values are loaded before quality and mute are applied, and the flag
 * is set before the completion event is raised, so its listeners find the settings ready.
 */
#include "game/core/start_up.h"

#include "engine/audio/sound.h"
#include "engine/input/screen.h"
#include "engine/storage/preferences.h"
#include "game/core/utils.h"
#include "game/world/manage_quality.h"

namespace game {
namespace {

using Preferences::GetInt;

constexpr int LowFpsPromptsPerInstallation = 2;

void LoadProgress() {
  Config::STARS = GetInt("stars");
  Config::COINS = GetInt("coins");
  Config::RANK = GetInt("rank");
  Config::HIGHESTRANK = GetInt("highrank");
  Config::StatDistance = Preferences::GetFloat("distancekm");
  Config::StatTimeflight = Preferences::GetFloat("flighttime");
}

void LoadSettings() {
  Config::DEBUG = GetInt("debug_mode") == 1;
  Config::debugPoliceStationSpawn = GetInt("debug_spawn_police_station") == 1;
  Config::FPS_SHOW = GetInt("fps_show_mode") == 1;
  Config::debugForceLowMemory = GetInt("debug_force_low_memory") == 1;
  Config::leftHand_Vehicle = GetInt("lefthand_vehicle", 1) != 0;
  Config::leftHand_Character = GetInt("lefthand_character") != 0;
  Config::greenBlood = GetInt("greenblood") != 0;
  Config::AimHelper = GetInt("aimassist", 1) != 0;
  const int pad = GetInt("pad", 1);
  // Only 0 and 1 are taken from the preference; a stored 5, say, becomes Wheel.
  Config::PadMode = pad == 0 || pad == 1 ? static_cast<PadModeEnum>(pad) : PadModeEnum::Wheel;
  // Clamped before the cast, so a stored 7 becomes 1.
  Config::Quality = static_cast<QualityEnum>(ClampInt(GetInt("quality"), -1, 1));
  Config::muteAll = GetInt("muteall") != 0;
}

}  // namespace

void StartUp::OnCreate() {
  if (!Config::isInitailzed) {
    Screen::SetKeepAwake(true);
    Config::ScreenWidth = Screen::Width();
    Config::ScreenHeight = Screen::Height();
    Config::WidthRatio = Screen::Size().x / 1280;
    Config::KIDSMODE = true;
    LoadProgress();
    LoadSettings();
    ManageQuality::ApplyRenderQuality(ManageQuality::StartingLevel());
    Listener::SetPaused(Config::muteAll);
    CosSinFast::InitTab();
    for (const char* resource : {"ClicButton", "ThirdParty", "AvatarManager"}) Spawn(Resources::Load(resource));
    Config::isInitailzed = true;
    Config::OnInitializationComplete.Raise();
  }
  // Outside the guard, so a count that has grown since is seen by the next StartUp.
  Config::checkLowFps = GetInt("checklowfps") < LowFpsPromptsPerInstallation;
}

void AudioClic::OnCreate() {
  Config::MyAudioClic = Object().Get<SoundSource>();
  // Lets clicks sound while FreezeGame pauses the listener, unless the player has muted
  // everything. muteAll is read once here, so it must be loaded by now.
  Config::MyAudioClic->IgnoreListenerPause = !Config::muteAll;
}

}  // namespace game
