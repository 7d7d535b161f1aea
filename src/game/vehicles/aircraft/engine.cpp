/*
 * Winds an aircraft engine up and down through one ratio, currentStarting, which follows
 * goalStarting frame by frame. Button presses and SetEngine only move the goal and start or stop
 * effects; OnFrame then moves the ratio and derives the fading idle sound and the needle from it.
 * The aircraft component supplies the sounds and the throttle, and must sit on the same object.
 * The tutorial hint at the end takes its timing from the player's engine when enabled, then counts
 * down by itself.
 */
#include "game/vehicles/aircraft/engine.h"

#include "engine/audio/sound.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/canvas.h"
#include "game/core/utils.h"
#include "game/player/control_manager.h"
#include "game/vehicles/aircraft/aircraft_physics.h"
#include "game/vehicles/instruments/instruments.h"

namespace game {

// The start sound's authored volume is kept because each press of the start button restores it.
void Engine::OnCreate() {
  aircraft = Object().Get<AircraftPhysics>();
  initVolumeStart = aircraft->AudioStartProp->Volume;
  for (auto& smoke : ParticleSmoke) smoke.Set(0);
}

// Every aircraft has an engine, but there is one instrument: it belongs to the player's.
Ref<ToolEngine> Engine::Instrument() const {
  return Config::MyControl && Config::MyControl->MyAircraft == aircraft ? Config::MyControl->myEngineTool : nullptr;
}

// A running engine settles at the threshold, not at 1: a release at 0.9 drops back to 0.7. When
// switched off, the idle loop is not stopped here; OnFrame lowers it with the ratio, starting from
// the pitch and volume stored below.
void Engine::SetEngine(bool on, bool init) {
  EngineOn = on;
  aircraft->SetFastProp(on);
  goalStarting = on ? seuilRatioToStart : 0;
  if (init) fAiguille = currentStarting = goalStarting;
  if (const auto instrument = Instrument()) {
    instrument->goBTStop->SetActive(on);
    instrument->goBTStart->SetActive(!on);
  }
  SoundSource& loop = *aircraft->AudioLoopProp;
  if (on) {
    FadeStartSound();
    loop.Play();
  } else {
    initPitchIdle = loop.Pitch;
    initVolumeIdle = loop.Volume;
  }
  for (auto& smoke : ParticleSmoke) {
    if (on && init) smoke.Set(maxParticleSmoke);
    // The fade lasts as long as the ratio is high: 2 s * 0.7 gives 1.4 s. With init the ratio is
    // already 0 here, and so is the duration.
    if (!on && smoke.particleSmoke->IsPlaying())
      smoke.FadeOut(*this, maxTimeToStart * currentStarting, maxParticleSmoke);
  }
  if (!TextureFireEngine) return;
  // The old routine must end first, or two of them would write the flame scale in turn.
  flameRoutine.Stop();
  if (!on && !IsLive()) return ScaleFlames(0);
  flameRoutine = StartRoutine(ShowFireEngineTexture(on));
}

void Engine::FadeStartSound() {
  fadeSoundStart.Stop();
  fadeSoundStart = StartRoutine(Utils::AudioFadeOut(aircraft->AudioStartProp, 0.8f, false));
}

void Engine::OnClickStartEngine(bool on) {
  // A held button also reports a release when it is hidden.
  if (std::exchange(isStarting, on) == on) return;
  if (on) {
    fadeSoundStart.Stop();
    aircraft->AudioStartProp->Stop();
    aircraft->AudioStartProp->Volume = initVolumeStart;
    aircraft->AudioStartProp->Play();
    aircraft->AudioLoopProp->Stop();
    // A press during the wind-down carries on from the ratio reached. From 0, at 2 s for the full
    // range, the goal passes 0.7 after 1.4 s.
    goalStarting = Max(currentStarting, aircraft->currentThrustCmd);
    for (auto& smoke : ParticleSmoke) smoke.FadeIn(*this, maxTimeToStart * seuilRatioToStart, maxParticleSmoke);
  } else if (currentStarting >= seuilRatioToStart && !isFailure) {
    SetEngine(true, false);
  } else {
    FadeStartSound();
    goalStarting = 0;
    for (auto& smoke : ParticleSmoke) smoke.FadeOut(*this, maxTimeToStart * currentStarting, maxParticleSmoke);
  }
}

void Engine::OnClickStopEngine(bool on) {
  if (on) SetEngine(false, false);
}

void Engine::OnFrame() {
  const float dt = Clock::Delta();
  SmokeContainter->SetActive(Config::Quality != QualityEnum::Low);
  if (isStarting) {
    SoundSource& start = *aircraft->AudioStartProp;
    // Jumping from 90% of the clip back to 60% keeps the sound going however long the button is
    // held.
    if (start.Time() > 0.9f * start.Clip->Length()) start.Seek(audioStartReloop * start.Clip->Length());
    goalStarting = Min(goalStarting + dt / maxTimeToStart, 1);
  }
  if (SoundSource& loop = *aircraft->AudioLoopProp; !EngineOn && loop.IsPlaying()) {
    // At the running ratio of 0.7 the factor is 0.98, so the fade begins close to the idle values.
    // Pitch stops falling at 0.4 while volume goes on to 0.
    loop.Pitch = Clamp(1.4f * currentStarting, 0.4f, initPitchIdle);
    loop.Volume = Clamp(1.4f * currentStarting, 0, initVolumeIdle);
    if (loop.Volume < 0.01f) loop.Stop();
  }
  currentStarting = Utils::LerpFollowMaxStep(currentStarting, goalStarting, 3 * dt, 1.5f * dt / maxTimeToStart);
  if (Abs(goalStarting - currentStarting) <= 0.001f) currentStarting = goalStarting;
  fAiguille = Lerp(fAiguille, Max(currentStarting, aircraft->currentThrustCmd), 2 * dt);
  // The needle stands at 110 degrees for 0, at -30 for 0.7 and at -90 for 1.
  if (const auto instrument = Instrument()) instrument->rectAiguille->SetLocalAngles({0, 0, 110 - 200 * fAiguille});
}

Routine Engine::ShowFireEngineTexture(bool yes) {
  if (!yes && !TextureFireEngine->IsActiveSelf()) co_return;
  // Flames grow in half a second and shrink in one. The write after the loop sets the exact end
  // value, and at 0 hides them.
  for (float t = 0; t < 1; t += Clock::Delta() * (yes ? 2 : 1)) {
    ScaleFlames(yes ? t : 1 - t);
    co_await NextFrame();
  }
  ScaleFlames(yes ? 1 : 0);
}

void Engine::ScaleFlames(float scale) {
  for (const auto& flame : {TextureFireEngine, TextureFireEngine2}) {
    if (flame) flame->SetLocalScale(Vec3::One * scale).SetActive(scale > 0);
  }
}

void EngineTuto::OnEnable() {
  const Ref<AircraftPhysics> aircraft = Config::MyControl ? Config::MyControl->MyAircraft : nullptr;
  // With the default timings this is 2 * 0.7 * 1.3 = 1.82 s, shown rounded up as 2. The margin
  // covers the lag of the ratio behind its goal.
  timeToStart = aircraft ? aircraft->MyEngine->maxTimeToStart * aircraft->MyEngine->seuilRatioToStart * 1.3f : 3;
  ShowDefault();
}

void EngineTuto::Hold(bool on) {
  if (on) {
    TutoHoldSec = timeToStart;
  } else if (!EngineOn) {
    // Letting go early restarts the hint; once the countdown has finished, its message stays.
    ShowDefault();
  }
}

void EngineTuto::OnFrame() {
  if (TutoHoldSec <= 0) return;
  TutoHoldSec -= Clock::Delta();
  if (TutoHoldSec > 0) return ShowSeconds(TutoHoldSec);
  TutoHoldText->Text = "<color=lime>发动机开启</color>";
  EngineOn = true;
}

void EngineTuto::ShowDefault() {
  EngineOn = false;
  TutoHoldSec = 0;
  ShowSeconds(timeToStart);
}

void EngineTuto::ShowSeconds(float seconds) {
  TutoHoldText->Text = Format("按住 <color=orange>{} 秒</color>", CeilToInt(seconds));
}

}  // namespace game
