/*
 * Counts pointer taps until a password prompt opens, then compares the entry with the build's
 * password and, on a match, hands over to the menu. While a prompt exists, frames go to judging it
 * instead of counting taps. The toggle buttons change a Config flag and store it in one step, so
 * the running game and the next launch see the same value.
 */
#include "game/core/developer/debug_activator.h"

#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "engine/ui/overlay.h"
#include "game/core/developer/debug_map.h"
#include "game/core/toast.h"
#include "game/menus/menu46.h"
#include "game/services/ads/admob_manager.h"
#include "game/services/drovix_core.h"

namespace game {
namespace {

void Tell(const std::string& text) { DrovixCore::DisplayToastMessage(text, 5); }

// Changes `flag` in place and stores it as 0 or 1. The result is the new state, which callers use
// to pick their message.
bool Flip(bool& flag, const char* key) {
  flag = !flag;
  Preferences::SetInt(key, flag);
  Preferences::Save();
  return flag;
}

std::string Switched(bool on) { return on ? "enabled, it'll remain enabled on app restarts too!" : "disabled!"; }

}  // namespace

std::string_view DebugActivator::Password() { return BLUELIGHT_DEVELOPER_PASSWORD; }

void DebugActivator::OnFrame() {
  if (Keyboard) {
    JudgePassword();
  } else if (Input::WasPointerPressed() && ++TotalTaps >= TapsToPrompt) {
    Prompt();
  }
}

void DebugActivator::Prompt() {
  // Cleared on both paths, so after a refusal the full number of taps is needed again.
  TotalTaps = 0;
  if (PasswordAttempts > PasswordAttemptsPerSession) {
    ShowToast("Too many incorrect passwords! Restart the app");
  } else {
    Keyboard = TextPrompt::Open("Enter developer mode password..", true);
  }
}

void DebugActivator::JudgePassword() {
  if (Keyboard->Status == TextPrompt::State::Open) return;
  // The move empties Keyboard before the outcome is looked at, so a right, wrong or cancelled
  // entry alike lets OnFrame count taps again.
  const auto entry = std::move(Keyboard);
  // A cancelled prompt does not count as a wrong password.
  if (entry->Status != TextPrompt::State::Done) return;
  if (entry->Text == Password()) {
    myMenu->OnClickDebug();
  } else {
    ++PasswordAttempts;
  }
}

void DebugActivator::OnClickMediationTest() {
  if (AdMob_Manager::instance) AdMob_Manager::instance->OpenAdInspector();
}

void DebugActivator::OnClickResetAll() {
  // Settings already held in Config stay as they are, hence the request to restart.
  Preferences::DeleteAll();
  Preferences::Save();
  Tell("All data has been reset, please restart the app");
}

void DebugActivator::OnClickToggleDebugMode() {
  Tell("Debug mode " + Switched(Flip(Config::DEBUG, "debug_mode")));
  // A panel that hid itself at creation is still reachable through `instance`, so it appears
  // without a restart.
  if (DEBUGMAP::instance) DEBUGMAP::instance->Object().SetActive(Config::DEBUG);
}

void DebugActivator::OnClickToggleDebugSpawnPoliceStation() {
  Tell(Flip(Config::debugPoliceStationSpawn, "debug_spawn_police_station") ? "你现在总是会在猎屋复活"
                                                                           : "你将不再在猎屋总部复活");
}

void DebugActivator::OnClickToggleDebugLowMemory() {
  Tell(Flip(Config::debugForceLowMemory, "debug_force_low_memory")
           ? "Low memory device mode (some objects won't spawn)"
           : "Low memory mode disabled (objects spawn as normal)");
}

void DebugActivator::OnClickToggleFPSShow() {
  Tell("FPS counter " + Switched(Flip(Config::FPS_SHOW, "fps_show_mode")));
}

}  // namespace game
