/*
 * Invites the player by radio at intervals and turns a tap into a request for a call-out. When the
 * wait runs out, the radio blinks and speaks if a call can be taken and otherwise just speaks. A
 * tap stops whatever is playing, gives a spoken answer and then launches a mission or shows the
 * busy sign. While the answer plays, AlreadyLaunchMission holds back both the countdown and
 * further taps.
 */
#include "game/core/police/tool_radio2.h"

#include "engine/audio/sound.h"
#include "engine/storage/preferences.h"
#include "game/core/police/police_mission_manager.h"
#include "game/core/utils.h"

namespace game {
namespace {

constexpr int Blinks = 20;
constexpr int LabelledOffers = 3;

bool CanTakeACall() { return Config::MissionStep == MissionStepEnum::None && Config::IsPlayingOrReady(); }

}  // namespace

void ToolRadio2::OnCreate() {
  imageButton = Object().Get<Picture>();
  thisAudio = Object().Get<SoundSource>();
}

void ToolRadio2::OnEnable() {
  // An answer cut short would leave this set and the radio deaf to taps.
  AlreadyLaunchMission = false;
  TimeBeforeMission = TimeBeforeMissionAwake;
  SetLit(false);
  TutoRadio->SetActive(false);
  TutoMissionBusy->SetActive(false);
  CancelAllCalls();
}

void ToolRadio2::OnFrame() {
  if (Config::DEBUG) DebugText->Text = Fixed(TimeBeforeMission);
  if (AlreadyLaunchMission || TimeBeforeMission <= 0) return;
  if ((TimeBeforeMission -= Clock::Delta()) <= 0) AskPlayerForMission();
}

void ToolRadio2::OnPointerDown(const PointerEvent&) {
  if (AlreadyLaunchMission) return;
  TutoRadio->SetActive(false);
  TutoMissionBusy->SetActive(false);
  DrawNextWait();
  // Ends a running offer and its pending bip. It must come before Answer starts, or it would stop
  // that too.
  StopAllRoutines();
  CancelAllCalls();
  StartRoutine(Answer());
  if (CanTakeACall()) {
    LaunchMission();
  } else {
    StartRoutine(ShowBusy());
  }
}

void ToolRadio2::LaunchMission() { Config::MyMissionPolice->LaunchPoliceMission(); }

void ToolRadio2::AskPlayerForMission() {
  DrawNextWait();
  StartRoutine(CanTakeACall() ? Offer() : Talk(Speak(audioAskMission, lastAskMission)));
}

void ToolRadio2::PlayRadioBip() { thisAudio->Play(); }

void ToolRadio2::DrawNextWait() {
  // With the defaults, 35 plus 0 to 10 minus 5 gives 30 to 40 seconds.
  TimeBeforeMission = TimeBeforeMissionAfterOK + Utils::nbRandom(TimeBeforeMissionRD + 1) - TimeBeforeMissionRD * 0.5f;
}

float ToolRadio2::Speak(const std::vector<Sound>& voices, int& last) {
  const int count = static_cast<int>(voices.size());
  const int drawn = Utils::nbRandom(count);
  // A repeated draw moves on to the next voice, wrapping at the end: with three voices, drawing 2
  // after 2 plays 0. The list must not be empty.
  last = drawn == last ? (drawn + 1) % count : drawn;
  PlayRadioBip();
  audioRadio->Clip = voices[last];
  audioRadio->Play();
  return voices[last]->Length();
}

void ToolRadio2::SetLit(bool on) { imageButton->Image = on ? textureOn : textureOff; }

Routine ToolRadio2::Offer() {
  CallAfter(Speak(audioAskMission, lastAskMission), &ToolRadio2::PlayRadioBip);
  const int offers = Preferences::GetInt("TutoRadio");
  // The stored count stops at 3, so the label appears with the first three offers and not
  // afterwards.
  if (offers < LabelledOffers) Preferences::SetInt("TutoRadio", offers + 1);
  TutoLabel->SetActive(offers < LabelledOffers);
  TutoRadio->SetActive(true);
  // Forty half-second phases last 20 seconds, and the last one is dark.
  for (int half = 0; half < Blinks * 2; ++half) {
    SetLit(half % 2 == 0);
    co_await Wait(0.5f);
  }
  TutoRadio->SetActive(false);
}

Routine ToolRadio2::Talk(float seconds) {
  SetLit(true);
  co_await Wait(seconds);
  PlayRadioBip();
  SetLit(false);
}

Routine ToolRadio2::Answer() {
  AlreadyLaunchMission = true;
  co_await Talk(Speak(audioLaunchMission, lastLaunchMission));
  AlreadyLaunchMission = false;
}

Routine ToolRadio2::ShowBusy() {
  TutoMissionBusy->SetActive(true);
  co_await Wait(4);
  TutoMissionBusy->SetActive(false);
}

}  // namespace game
