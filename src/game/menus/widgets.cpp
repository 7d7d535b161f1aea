/*
 * Drives small, mostly independent pieces of the menus: fades, coin counts, fireworks, a clock,
 * rotors, mission tiles and pointer lines. Each piece keeps its own state and moves it on in its
 * frame methods or in a routine. The lines share Span, which lays a stretched frame between two
 * nodes and is called every frame because the ends may move.
 */
#include "game/menus/widgets.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "game/combat/weapons/gun.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_dialog.h"
#include "game/core/scene_flow.h"
#include "game/core/utils.h"
#include "game/player/camera_move.h"
#include "game/world/weather_change.h"
#include "packages/weather/sky.h"

namespace game {
namespace {

/// Lays `line` between two nodes of the screen.
void Span(Frame& line, const Node& from, const Node& to) {
  constexpr float Thickness = 2;
  const Vec2 way = (to.Position() - from.Position()).XY();
  line.Object()
      .SetPosition((from.Position() + to.Position()) / 2)
      .SetAngles({0, 0, std::atan2(way.y, way.x) * RadToDeg});
  // Positions are in screen pixels but sizes in canvas units, hence the division. From (0, 0) to
  // (300, 400) at a scale factor of 2, the line is centred on (150, 200), turned by 53 degrees and
  // 250 long.
  line.SetSize({way.Length() / line.Object().GetInParents<Canvas>()->ScaleFactor(), Thickness});
}

}  // namespace

// Switching off first makes the node's enabling run again even if it was already active, which
// replays its effect.
void Restart(Node& node) { node.SetActive(false).SetActive(true); }

// Runs on real time, so the speed of the game's clock does not matter. Once shown, it stays until
// Stop is called; after fading out it destroys its own node.
void FadeIn::OnFrame() {
  if (step == Step::FadingIn) {
    count += Clock::RealDelta() * speed;
    Paint(count);
    if (count >= 1) step = Step::Shown;
  } else if (step == Step::FadingOut) {
    count -= Clock::RealDelta() * speed;
    Paint(count);
    if (count > 0) return;
    step = Step::Gone;
    Object().Destroy();
  }
}

void FadeIn::Paint(float opacity) {
  img->Tint = {0.95f, 0.95f, 0.95f, Clamp01(opacity)};
  label->Tint = Color::Black.WithAlpha(Clamp01(opacity));
}

void FadeIn::ForceFullOpacity() {
  step = Step::Shown;
  Paint(1);
}

void FadeIn::Stop() {
  // Fading out starts from full opacity, even if fading in was only half done.
  count = 1;
  step = Step::FadingOut;
}

void GiveFreeflightCoins::SetParameters(int coins, float km) {
  textDistance->Text = Format("({} km)", Fixed(km, 1));
  audioPopup->Play();
  audioCoins->PlayDelayed(0.24f);
  StartRoutine(Count(coins));
}

Routine GiveFreeflightCoins::Count(int coins) {
  co_await Wait(0.25f);
  for (float share = 0; share < 1;) {
    // The count takes about 1.7 seconds. The share is clamped where it is used, so the last pass
    // writes the exact amount.
    share += Clock::Delta() * 0.6f;
    textCoinsPrice->Text = "x" + Utils::FormatSpaceNumber(FloorToInt(Clamp01(share) * coins));
    co_await NextFrame();
  }
}

void Achievement::OnStart() {
  PlayMusic();
  // Two volleys a second apart: the first firework goes off at 0.2 and 1.2 seconds, the second at
  // 0.5 and 1.5, the third at 0.8 and 1.8.
  for (const float volley : {0.f, 1.f}) {
    CallAfter(volley + 0.2f, &Achievement::ActiveF1);
    CallAfter(volley + 0.5f, &Achievement::ActiveF2);
    CallAfter(volley + 0.8f, &Achievement::ActiveF3);
  }
  Object().Destroy(12);
}

void Achievement::OnDestroy() {
  // The dialog manager may already be gone when the scene is torn down.
  if (Config::MyManageDialog) Config::MyManageDialog->hideAchievment();
}

void Achievement::GarageBT() { LeaveFor(GarageScene); }

void Achievement::PlayMusic() { Object().Get<SoundSource>()->Play(); }

void Achievement::ActiveF1() { Restart(*Firework1); }

void Achievement::ActiveF2() { Restart(*Firework2); }

void Achievement::ActiveF3() { Restart(*Firework3); }

void Appear::OnEnable() {
  share = 0;
  // Applied at once, so that the node is not drawn at full size before its first late frame.
  Apply();
}

void Appear::OnLateFrame() {
  if (share >= 1) return;
  share = Clamp01(share + Clock::RealDelta() / Seconds);
  Apply();
}

void Appear::Apply() {
  // Fast at first, then slowing: half the time gives 0.75 of the way, which takes a FromScale of
  // 0.8 to 0.95.
  const float eased = 1 - Square(1 - share);
  Object().Get<Frame>()->Opacity = eased;
  Object().SetLocalScale(Vec3::One * Lerp(FromScale, 1, eased));
}

void SkyClock::OnFrame() {
  const WeatherChange& weather = *Config::MyAirplaneMaps->myWeather;
  const int minutes = FloorToInt(weather.mySky->TimeOfDay() * 24 * 60);
  // Half a day gives 720 minutes and 12:00. The hours wrap, so a full day of 1440 minutes reads
  // 00:00 and not 24:00.
  weather.ClockTime->Text = Format("{:02}:{:02}", minutes / 60 % 24, minutes % 60);
}

void BuyWarning::PlayAnim() {
  Animator& animator = *Object().Get<Animator>();
  animator.Speed = 1.5f;
  animator.Play(animName);
}

void RotateHeliMenu::OnStart() {
  OriginalRotate1 = transform1->LocalAngles();
  OriginalRotate2 = transform2->LocalAngles();
}

void RotateHeliMenu::OnFrame() {
  // Kept within one turn, so the angle does not grow and lose precision while the menu stays open.
  mainTurn = Repeat(mainTurn + RotarSpeed1 * CoefPale1 * Clock::Delta(), 360);
  tailTurn = Repeat(tailTurn + RotarSpeed2 * CoefPale2 * Clock::Delta(), 360);
  transform1->SetLocalAngles(OriginalRotate1 + Vec3::Up * mainTurn);
  // The tail's x angle is replaced, not added to; only y and z of its original rotation remain.
  transform2->SetLocalAngles(OriginalRotate2.WithX(-tailTurn));
  if (transform3) transform3->SetLocalAngles(OriginalRotate3 + Vec3::Up * mainTurn);
}

// Saves the flight statistics and the last position whenever this node is enabled. Without a
// camera nothing is written, and without a target only the statistics are.
void UIActive::OnEnable() {
  if (!Config::MyCamera) return;
  Preferences::SetFloat("distancekm", Config::StatDistance);
  Preferences::SetFloat("flighttime", Config::StatTimeflight);
  if (!Config::MyCamera->target) return;
  const Vec3 position = Config::MyCamera->target->Position();
  Preferences::SetFloat("lastposX", position.x);
  Preferences::SetFloat("lastposY", position.y);
  Preferences::SetFloat("lastposZ", position.z);
}

void ItemMission::OnClickBT() {
  if (Config::Step == GameStepEnum::ReservedChoice) Spawn(Resources::Load("Fade"));
}

void ItemMission::SetEnabled(bool yes) {
  bt->Interactable = yes;
  DPGoal->Text = yes ? nbDPGoal : "";
  DPTile->Text = yes ? "DriftPoint" : "";
  Locked->SetActive(!yes);
}

void ItemMission::SetCurrentMission(bool yes) { box->Tint = yes ? Color(0.4f, 1, 0.4f) : Color::White; }

void VerticalSlider::SetValue(float value) {
  const Rect scale = Object().Get<Frame>()->LocalRect();
  // Measured from the lower edge of the track: with y at -100 and a height of 200, a value of 0.75
  // puts the slider at 50. Values outside 0 to 1 stop at the ends.
  slider->SetOffset({slider->Offset().x, scale.y + Clamp01(value) * scale.height});
}

void LineToUI::ShowLine(float delay) {
  // A call during a wait prolongs it by its own delay. The result is at least 0, which lets
  // OnLateFrame reveal the parts again.
  WaitCount = Max(0, WaitCount + delay);
  ShowParts(false);
  end = Config::MyCharacterGO->GetInChildren<GunCharacter>()->GetParentByAvatarTag(AvatarTag);
}

void LineToUI::ShowUnlock(bool yes) {
  if (UnlockGO) UnlockGO->SetActive(yes);
}

void LineToUI::ShowParts(bool yes) {
  for (Node* part : {&Line->Object(), Circle1.Get(), Circle2.Get()}) part->SetActive(yes);
}

void LineToUI::OnLateFrame() {
  // Until ShowLine has found the body part, there is nothing to point at.
  if (!end) return;
  // True on one frame only, when the wait passes below zero; afterwards the first test fails until
  // the next ShowLine.
  if (WaitCount >= 0 && (WaitCount -= Clock::Delta()) < 0) ShowParts(true);
  // The depth of the screen point is dropped, so the circle stays in the plane of the interface.
  Circle2->SetPosition(Cam->WorldToScreenPoint(end->Position()).WithZ(0));
  Span(*Line, *Circle1, *Circle2);
}

void LineToUIChoice::OnDisable() {
  // When the whole scene goes, the ends may have gone first.
  for (const Ref<Node>& end : {Circle2, Circle3}) {
    if (end) end->SetActive(false);
  }
}

void LineToUIChoice::OnFrame() {
  // Choice 0 leads to Circle2 and any other value to Circle3, so one end marker shows at a time.
  Circle2->SetActive(Choice == 0);
  Circle3->SetActive(Choice != 0);
  Span(*Line, *Circle1, Choice == 0 ? *Circle2 : *Circle3);
}

}  // namespace game
