/*
 * Describes what weapons fire and what their shots leave behind, and fits people with weapon
 * sounds and hand grips. Each template pairs a name with a lambda that fills a node when the
 * template is used, so asking for one adds nothing to the scene. Rockets and grenades carry a
 * second template for their blast or smoke. The impacts share one builder, and they and the smoke
 * screen carry a DestroyTime that limits their life.
 */
#include "content/combat/ammunition.h"

#include "content/kit/effects.h"
#include "content/models/people/person.h"
#include "content/models/weapons.h"
#include "content/sounds/weapon_sounds.h"
#include "content/vehicles/rigging.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/marks.h"
#include "game/combat/weapons/projectiles.h"
#include "game/combat/weapons/shoot_manager.h"
#include "game/world/lifetimes.h"

namespace content {

using namespace rigging;

namespace {

constexpr float SmokeTime = 12;  // seconds

/// Every impact has the same three children: a puff, flying bits, and the mark, whose scale is its width in metres.
void BuildImpact(Node& impact, const Color& puff, const Color& bits, const Color& mark, float seconds) {
  // The whole impact goes at once, so `seconds` also bounds how long the mark stays: 5 for a
  // bullet hole, 1 for blood.
  impact.Add<DestroyTime>().timeDestroy = seconds;
  effects::Puff(impact.AddChild("Puff"), 0.3f, puff);
  effects::Chips(impact.AddChild("Bits"), 0.45f, bits);
  auto& decal = impact.AddChild("Mark", {}, Quat::Euler(90, 0, 0)).SetLocalScale(Vec3::One * 0.1f).Add<Decal>();
  decal.Tint = mark;
  // Water and blood pass a clear colour, which turns the decal off but leaves its child node in
  // place, so the layout stays the same for all impacts.
  decal.SetEnabled(mark.a > 0);
}

// The streak narrows to a third of its width and fades to nothing along its length. The fade works
// through alpha, so the material has to be one that blends. A tracer 0.035 wide ends at about
// 0.012.
Trail& AddStreak(Node& node, float seconds, float width, const Color& color, const MaterialPtr& material) {
  auto& trail = node.Add<Trail>();
  trail.SetMaterial(material);
  trail.Time = seconds;
  trail.StartWidth = width;
  trail.EndWidth = width / 3;
  trail.StartColor = color;
  trail.EndColor = color.WithAlpha(0);
  return trail;
}

Template SmokeScreenTemplate() {
  return {"SmokeScreen", [](Node& cloud) {
            // The node outlives the emission by 4 seconds, 16 in all, so that the last smoke can
            // drift off before it is removed.
            cloud.Add<DestroyTime>().timeDestroy = SmokeTime + 4;
            ParticleEmitter& smoke = effects::Smoke(cloud, 2.4f, palette::Silver);
            smoke.Loop = false;
            smoke.Duration = SmokeTime;
            smoke.Acceleration = {0.2f, 0.5f, 0};
            smoke.ConeAngle = 180;
            smoke.StartSpeed = {1.5f, 3.5f};
            AddSound(cloud, sounds::SmokeHiss(), {.PlayOnEnable = true, .Range = 50});
          }};
}

}  // namespace

Template TracerTemplate() {
  return {"Tracer", [](Node& tracer) {
            Node& streak = tracer.AddChild("Trail");
            AddStreak(streak, 0.07f, 0.035f, palette::Lamp, materials::Additive());
            // Bullet is given the child node that carries the streak, whereas a grenade below is
            // given the Trail component itself.
            tracer.Add<Bullet>().Trail = streak;
          }};
}

Template BulletHoleTemplate() {
  return {"BulletHole",
          [](Node& impact) { BuildImpact(impact, palette::Concrete, palette::Lamp, Color::Black.WithAlpha(0.9f), 5); }};
}

Template WaterImpactTemplate() {
  return {"WaterImpact", [](Node& impact) { BuildImpact(impact, palette::White, palette::White, Color::Clear, 1.5f); }};
}

Template BloodTemplate() {
  return {"Blood", [](Node& impact) {
            // The setting is read inside the lambda, when an impact is built, so a change shows
            // from the next hit without new templates.
            const Color blood = Config::greenBlood ? palette::Lime : palette::Red.Shaded(0.8f);
            BuildImpact(impact, blood, blood, Color::Clear, 1);
          }};
}

Template LauncherRocketTemplate() {
  return {"Rocket", [](Node& rocket) {
            rocket.SetLayer(LooseLayer);
            Show(rocket, LauncherRocketMesh());
            // Without this the rocket would sink on its way, as a body falls by default.
            rocket.Add<Body>().UseGravity = false;
            rocket.Add<SphereCollider>(0.06f, Vec3::Forward * 0.2f);
            rocket.Add<RocketGun>().rocketExplosion = ExplosionTemplate(3.5f);
            Node& exhaust = rocket.AddChild("Exhaust", Vec3::Back * 0.3f);
            AddStreak(exhaust, 0.9f, 0.35f, palette::Silver.WithAlpha(0.6f), materials::Translucent());
            exhaust.Add<Flare>().Tint = palette::Orange;
          }};
}

// The kind is captured by value because the lambda outlives this call. Only Smoke1 makes a smoke
// grenade; any other value gives the explosive one, though the model still follows the kind.
Template GrenadeTemplate(Config::WeaponEnum kind) {
  return {"Grenade", [kind](Node& node) {
            const bool smoke = kind == Config::WeaponEnum::Smoke1;
            node.SetLayer(LooseLayer);
            WeaponModel(node, kind);
            auto& body = node.Add<Body>();
            body.Mass = 0.5f;
            body.Drag = 0.25f;
            body.AngularDrag = 8;
            node.Add<SphereCollider>(0.05f).Bounce = 0.25f;
            auto& grenade = node.Add<GrenadePhysics>();
            grenade.AmmoType = smoke ? GrenadePhysics::GrenadeEnum::Smoke : GrenadePhysics::GrenadeEnum::He;
            // The two kinds differ here only in this template and in AmmoType; the physics, the
            // sounds and the trail are shared.
            grenade.ExplosionFX = smoke ? SmokeScreenTemplate() : ExplosionTemplate(4);
            grenade.audioThrow = AddVoice(node, sounds::PinPull());
            grenade.audioRoll = AddVoice(node, sounds::GrenadeBounce(), {.Range = 45});
            grenade.Trail = AddStreak(node, 0.5f, 0.05f, palette::White.WithAlpha(0.5f), materials::Translucent());
          }};
}

// The owner receives the sound sources, and `handling` the references to them; they may belong to
// the same object. The reload source starts without a clip, since the clips for magazines and
// rockets are stored beside it.
void AddHandlingSounds(Node& owner, HandlingSounds& handling, float range) {
  handling.audioChangeWeapon = AddVoice(owner, sounds::Holstering(), {.Range = range});
  handling.audioChangeWeapon2 = AddVoice(owner, sounds::Cocking(), {.Range = range});
  handling.audioReload = AddVoice(owner, {}, {.Range = range});
  handling.audioNoAmmo = AddVoice(owner, sounds::DryFire(), {.Range = range});
  handling.reloadPistol = sounds::MagazineChange();
  handling.reloadRocket = sounds::RocketLoading();
}

// The chained assignment makes a single grip on the right hand and shares it among the five gun
// holders, so moving that grip moves all kinds of gun. The person's skeleton must already be on
// the node.
void AddWeaponHolders(Node& person, WeaponHolders& holders) {
  holders.PistolHolder = holders.RifleHolder = holders.SnipeHolder = holders.ShotgunHolder = holders.BazookaHolder =
      AddGrip(person, HumanBone::RightHand);
  holders.GrenadeHolder = AddGrip(person, HumanBone::LeftHand);
}

}  // namespace content
