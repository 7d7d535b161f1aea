/*
 * Builds the player's fighting equipment in a scene: weapons with their sights and shooter, and
 * health with its display. The controls must exist beforehand, because the sights, the ammunition
 * counters and the health bar hang on their canvases and buttons. The logic components are then
 * joined by references, GunsManager with ShootManager and GunCrosshair, HealthManager with
 * HealthUI. Scope lens, blood frame and cracked glass are painted by formulas from pixel positions
 * and kept for the whole run.
 */
#include "content/catalogues/weapons.h"
#include "content/combat/ammunition.h"
#include "content/kit/screen_kit.h"
#include "content/player/hints.h"
#include "content/scenes/world_parts.h"
#include "content/screens/shared_parts.h"
#include "content/sounds/body_sounds.h"
#include "content/sounds/common_sounds.h"
#include "game/combat/health_manager.h"
#include "game/combat/weapons/aim_helper.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/combat/weapons/shoot_manager.h"
#include "game/player/control_manager.h"
#include "game/player/input/buttons.h"

namespace content {
namespace {

constexpr int SightsOrder = 8, HealthOrder = 9;  // below the controls
constexpr float ScopeSize = 700;

// The dark plate is 3 larger than the stroke, a rim of 1.5 on each side, which keeps the cross
// visible on bright ground. It is added first so that the stroke lies on top.
void AddStroke(Node& cross, Vec2 size, Vec2 offset) {
  AddPicture(cross, "Edge", Centred(size + Vec2{3, 3}, offset), {}, Color::Black.WithAlpha(0.8f));
  AddPicture(cross, "Stroke", Centred(size, offset), {});
}

/// A dot, with four ticks `gap` away from it.
Frame& AddCross(Node& canvas, const char* name, float gap, float tick) {
  Frame& cross = AddFrame(canvas, name, Centred({}));
  AddStroke(cross.Object(), {3, 3}, {});
  for (const float side : {-1.f, 1.f}) {
    // The centre lies half a tick beyond the gap, so the inner end is exactly `gap` from the
    // middle. For the rifle, 10 and 14 give a centre at 17 and a tick from 10 to 24.
    AddStroke(cross.Object(), {tick, 2}, {side * (gap + tick / 2), 0});
    AddStroke(cross.Object(), {2, tick}, {0, side * (gap + tick / 2)});
  }
  return cross;
}

void AddScope(Node& canvas, GunCrosshair& sights) {
  static const Sprite lens = Sprite::Painted(256, 256, [](Vec2 pixel) {
    const float radius = Distance(pixel, {128, 128});
    // Two shades are combined by the larger one. The soft one grows with the square, so radius 110
    // gives 0.6 × 0.25 = 0.15; the hard one sets in at 124 and is full black at 125, just inside
    // the picture's edge at 128.
    return Color::Black.WithAlpha(Max(Clamp01(radius - 124), 0.6f * Square(InverseLerp(95, 125, radius))));
  });
  sights.SnipeCross = AddFrame(canvas, "SnipeCross");
  Node& view = sights.SnipeCross->Object();
  Node& scope = AddPicture(view, "Scope", Centred({ScopeSize, ScopeSize}), lens).Object();
  sights.snip = scope.Get<Frame>();
  // One arm is laid out to the right and repeated in quarter turns. Its hair runs from 4 to 204
  // and its post from 200 to 350, which is half of ScopeSize, so resizing the scope means moving
  // the post too.
  for (const float turn : {0.f, 90.f, 180.f, 270.f}) {
    Node& arm = AddFrame(scope, "Reticle", Centred({})).Object().SetLocalAngles({0, 0, turn});
    AddPicture(arm, "Hair", Centred({200, 1.5f}, {104, 0}), {}, Color::Black);
    AddPicture(arm, "Post", Centred({150, 6}, {275, 0}), {}, Color::Black);
    for (const float x : {50.f, 100.f, 150.f}) AddPicture(arm, "Mark", Centred({1.5f, 12}, {x, 0}), {}, Color::Black);
  }
  AddPicture(scope, "Dot", Centred({5, 5}), Sprite::Disc(), theme::Bad);
  // Each band is stretched along one edge of the view with its pivot on that edge, so added
  // thickness grows inwards. The corner values are fractions of the parent, with 0 at the left and
  // bottom.
  const auto band = [&](Vec2 low, Vec2 high, Vec2 pivot) {
    return AddPicture(view, "Band", {low, high, pivot}, {}, Color::Black).Object().Get<Frame>();
  };
  sights.snip_L = band({0, 0}, {0, 1}, {0, 0.5f});
  sights.snip_R = band({1, 0}, {1, 1}, {1, 0.5f});
  sights.snip_B = band({0, 0}, {1, 0}, {0.5f, 0});
  sights.snip_T = band({0, 1}, {1, 1}, {0.5f, 1});
}

GunCrosshair& AddSights(Node& scene, ControlManager& control) {
  Canvas& canvas = AddCanvas(*control.CanvasAllControl, "Sights", SightsOrder);
  Node& node = canvas.Object();
  auto& sights = scene.AddChild("Crosshair").Add<GunCrosshair>();
  sights.myCanvas = canvas;
  // The default cross is an empty frame, so nothing is drawn while it is the current one.
  sights.CurrentCrosshair = sights.DefaultCross = AddFrame(node, "DefaultCross", Centred({}));
  sights.PistolCross = AddCross(node, "PistolCross", 7, 8);
  sights.RifleCross = AddCross(node, "RifleCross", 10, 14);
  sights.ShotgunCross = AddCross(node, "ShotgunCross", 27, 7);
  // The disc's rim, at 28, just meets the ticks, which begin at 27; change it along with the gap
  // above.
  AddPicture(sights.ShotgunCross->Object(), "Spread", Centred({56, 56}), Sprite::Disc(0.07f));
  AddScope(node, sights);
  sights.ForbiddenCross = AddIcon(node, "block", Centred({52, 52}), theme::Bad).Object().Get<Frame>();
  return sights;
}

Label& AddCounter(Node& button) {
  return AddLabel(button, "Count", At(Align::Bottom, {0, -20}, {80, 26}), "",
                  {.Size = 21, .Bold = true, .Outlined = true});
}

void AddWeapons(Node& scene, ControlManager& control) {
  auto& guns = scene.AddChild("Weapons").Add<GunsManager>();
  AddWeaponCatalogue(guns);
  // The manager is passed twice: its node carries the sound sources, and the manager itself is the
  // HandlingSounds that refers to them.
  AddHandlingSounds(guns.Object(), guns);
  guns.Crosshair = AddSights(scene, control);
  guns.txtNbAmmos = {AddCounter(control.ctrlShootChar->Object())};
  guns.txtNbGrenade = AddCounter(control.ctrlGrenadeChar->Object());
  control.ctrlGrenadeChar->OnChangeClick.Subscribe(guns, &GunsManager::SwitchGrenade);
  control.ctrlSwitchWeaponChar->OnChangeClick.Subscribe(guns, &GunsManager::SwitchSpecificWeapon);

  auto& shots = guns.Object().AddChild("Shots").Add<ShootManager>();
  // The manager and the shooter refer to each other, so both have to exist before the links are
  // set, here and in MyShootManager below.
  shots.MyGunManager = guns;
  shots.Bullet556 = TracerTemplate();
  shots.BulletRocket = LauncherRocketTemplate();
  shots.ImpactGeneric = BulletHoleTemplate();
  shots.ImpactWater = WaterImpactTemplate();
  shots.ImpactBlood = BloodTemplate();
  shots.layerBulletMask = PlayerBulletLayers;
  guns.MyShootManager = shots;
  guns.Object().AddChild("AimAssist").Add<AimHelper>().MyGunManager = guns;
}

/// Cracked glass, with `rays` cracks from its middle.
Sprite Crack(float rays) {
  return Sprite::Painted(192, 192, [rays](Vec2 pixel) {
    const Vec2 p = pixel - Vec2{96, 96};
    // The angle is measured in rays, from -rays/2 to rays/2, and noise bends it so that the cracks
    // are not straight. Whole numbers are the cracks themselves.
    const float turn = std::atan2(p.x, p.y) / (2 * Pi) * rays + 0.35f * Noise(pixel.x / 14, pixel.y / 14);
    // The distance to the nearest whole number, times the angle of one ray and the radius, is an
    // arc length in pixels. With 10 rays, 0.1 off at radius 50 is about 3.1 pixels.
    const float fromCrack = Abs(turn - Round(turn)) * 2 * Pi / rays * p.Length();
    // A crack is solid up to 0.4 pixels from its line and gone at 1.4. The second factor fades it
    // towards the rim, reaching zero at radius 96.
    return Color::White.WithAlpha(Clamp01(1.4f - fromCrack) * Clamp01(1 - p.Length() / 96));
  });
}

void AddHealth(Node& scene, ControlManager& control) {
  static const Sprite bloodshot = Sprite::Painted(128, 72, [](Vec2 pixel) {
    // Dividing by half the picture's sides makes 1 the ellipse that touches its edges, with the
    // corners at about 1.41. The red sets in around 0.6 and is full at 1.3, so the middle of the
    // view stays open, and the noise roughens the border.
    const float out =
        Scaled(pixel - Vec2{64, 36}, {1.f / 64, 1.f / 36}).Length() + 0.2f * Noise(pixel.x / 9, pixel.y / 9);
    return Color::Hex(0xb3120e, Ease(InverseLerp(0.6f, 1.3f, out)));
  });
  static const std::vector<Sprite> cracks = {Crack(7), Crack(10), Crack(13)};

  Node& canvas = AddCanvas(scene, "Health", HealthOrder).Object();
  auto& display = canvas.Add<HealthUI>();
  display.BloodFrame = AddPicture(canvas, "Blood", Inset(), bloodshot);
  display.IndicatorRect = AddFrame(canvas, "HitDirection", Centred({}));
  display.IndicatorImage =
      AddIcon(display.IndicatorRect->Object(), "expand_less", Centred({130, 100}, {0, 170}), theme::Bad);
  display.ImpactImage = AddPicture(canvas, "Impact", Centred({340, 340}), cracks.front());
  // Hidden until something shows it. It holds the first crack picture for now, and the whole set
  // is handed over on the next line.
  display.ImpactImage->Object().SetActive(false);
  display.AllImpacts = cracks;

  // The bar hangs on the character's control canvas and not on the health canvas, so it shows and
  // hides with those controls, while the blood and cracks do not depend on them.
  Node& gauge =
      AddPanel(*control.CanvasCharacterControl, "HealthBar", At(Align::Bottom, {0, 18}, {280, 34}), theme::Glass, 17)
          .Object();
  AddIcon(gauge, "favorite", At(Align::Left, {10, 0}, {24, 24}), theme::Bad);
  display.HealtBar = AddBar(gauge, "Health", Inset(42, 10, 14, 10), theme::Good);
  control.TutoHealth = AddHint(gauge, "躲起来恢复\nTake cover to heal");

  auto& health = canvas.Add<HealthManager>();
  health.myHealthUI = display;
  // The source has no clip of its own; the sounds to choose from are in the lists that follow.
  health.audioBallImpact = AddSound(canvas, {});
  health.clipBallImpacts = sounds::BodyThuds();
  health.clipVehicleImpacts = {sounds::Crash(0), sounds::Crash(1)};
  AddInstructionLine(AddCanvas(scene, "HealthTip", HintOrder).Object(), health);
}

}  // namespace

// The result of the search is dereferenced at once, so the scene must already hold a
// ControlManager. Weapons and health do not depend on each other, only on these controls.
void BuildCombatSystems(Node& scene, AirplaneMaps&) {
  ControlManager& control = *scene.GetInChildren<ControlManager>();
  AddWeapons(scene, control);
  AddHealth(scene, control);
}

}  // namespace content
