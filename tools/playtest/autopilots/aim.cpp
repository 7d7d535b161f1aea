#include "playtest/autopilots/aim.h"

#include <deque>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/combat/health_manager.h"
#include "game/combat/soldiers/soldier_main.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/combat/weapons/shoot_manager.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/player/input/pads.h"
#include "playtest/autopilots/hands.h"
#include "playtest/autopilots/walk.h"

namespace playtest {
namespace {

constexpr int AimingFinger = 7;
constexpr Vec3 Eyes{0, 1.55f, 0};
constexpr float FightingRange = 45;  // metres
constexpr int Outgunned = 20;        // health lost to one bullet from each of those who see him
constexpr float BodyWidth = 0.45f;   // metres
constexpr float AimRate = 10;        // the share of the error that the finger takes out in a second

GunsManager& Guns() { return *Config::MyGunsManager; }
CtrlPadXYRect& Stick() { return *Config::MyControl->ctrlAimStickChar; }
Vec2 StickMiddle() { return Stick().Object().Get<Frame>()->ScreenPoint(); }
Filter Bullets() { return {Guns().MyShootManager->layerBulletMask}; }
float ElevationOf(Vec3 direction) { return std::atan2(direction.y, direction.Flat().Length()) * RadToDeg; }

/// A novice misses more, and takes longer over the same fight: where the mission has no clock, the scenario waits.
float NovicePatience() { return IsNovice() ? 3 : 1; }

/// What he sees through: the scope's view, or else a plain one.
float ViewOfAim() {
  const Ref<GunPhysics> weapon = Guns().CurrentWeaponPhysics;
  return weapon && weapon->IsScoped() ? Config::MyCamera->thisCam->FieldOfView : NovicePlainView;
}

/// A finger on the aim stick and one on the fire key, for as long as it lives.
class Shooter {
 public:
  explicit Shooter(Play& play) : play(play) { Hand::PointerDown(AimingFinger, finger); }
  ~Shooter() {
    Hand::PointerUp(AimingFinger);
    Hand::SetKey(Key::Shift, false);
  }

  /// Moves the crosshair towards a point, and returns by how many metres it misses it now. A novice's hand misses
  /// the point by his wandering error, and he takes the aim that he believes right for the one that is.
  float Track(Vec3 point) {
    const Ray aim = Guns().Crosshair->AimRay();
    const Vec3 wanted = point - aim.Origin;
    const Vec2 error = Vec2{DeltaAngle(HeadingOf(aim.Direction), HeadingOf(wanted)),
                            ElevationOf(wanted) - ElevationOf(aim.Direction)} +
                       Hand::AimError(ViewOfAim());
    const float pixelsPerDegree = Stick().SliderArea->ScreenRect().width / 2 / Guns().GetSensibility();
    // What his thumb has done that the crosshair does not show yet, he knows and leaves out.
    const Vec2 unseen = (finger - FingerAsTheGameHasIt()) / pixelsPerDegree;
    if (Stick().status == PadStatus::Dragging)
      finger += ClampLength(error - unseen, 40) * (AimRate * play.FrameLength() * pixelsPerDegree);
    Hand::PointerMove(AimingFinger, finger);
    if (IsNovice()) strokes.emplace_back(play.Seconds(), finger);
    if (IsNovice()) return error.Length() / RadToDeg * wanted.Length();
    return Distance(aim.At(wanted.Length()), point);
  }

  /// Presses anew whenever the weapon has stopped firing.
  void Fire(bool on) { Hand::SetKey(Key::Shift, on && (Guns().isShooting || !Input::IsDown(Key::Shift))); }

 private:
  /// Where the game has the finger: for a novice, where it was a moment ago.
  Vec2 FingerAsTheGameHasIt() {
    if (!IsNovice()) return finger;
    for (; !strokes.empty() && strokes.front().first <= play.Seconds() - NoviceLatency + 1e-4f; strokes.pop_front())
      landed = strokes.front().second;
    return landed;
  }

  Play& play;
  Vec2 finger = StickMiddle(), landed = finger;
  std::deque<std::pair<float, Vec2>> strokes;  // the finger's latest positions, for a novice
};

bool IsEnemy(const std::optional<Hit>& hit) {
  return hit && (hit->Other->HasTag(Tag::Enemy) || hit->Other->HasTag(Tag::EnemyHead));
}

/// The living, nearest first.
std::vector<Ref<SoldierMain>> Living(const Ref<SoldierManager>& squad) {
  std::vector<Ref<SoldierMain>> living = squad ? squad->AllSodier : std::vector<Ref<SoldierMain>>();
  std::erase_if(living,
                [](const auto& soldier) { return !soldier || soldier->Status == SoldierMain::StatusEnum::Dead; });
  std::ranges::sort(living, {}, [](const auto& one) { return Distance(one->Object().Position(), OfficerPosition()); });
  return living;
}

/// The best part of him that a shot from `origin` would hit, a little ahead of where he is going.
std::optional<Vec3> ExposedPoint(const SoldierMain& soldier, Vec3 origin) {
  for (const float height : {1.64f, 1.3f, 0.85f}) {
    const Vec3 point = soldier.Object().Position() + Vec3::Up * height;
    if (IsEnemy(Physics::Linecast(origin, point, Bullets())))
      return point + soldier.Object().Get<Body>()->Velocity().Flat() / AimRate;
  }
  return std::nullopt;
}

std::optional<Vec3> NearestTarget(const Ref<SoldierManager>& squad, Vec3 origin, float range) {
  for (const auto& soldier : Living(squad)) {
    if (Distance(soldier->Object().Position(), origin) > range) break;
    if (const auto point = ExposedPoint(*soldier, origin)) return point;
  }
  return std::nullopt;
}

/// How many of them could hit a man who stands there.
int Watchers(const Ref<SoldierManager>& squad, Vec3 place) {
  return static_cast<int>(std::ranges::count_if(Living(squad), [&](const auto& soldier) {
    const Vec3 eyes = soldier->Object().Position() + Eyes;
    const Vec3 shoulder = Cross(Vec3::Up, (place - eyes).Normalized()) * 0.45f;
    return Distance(eyes, place) < 2 * FightingRange &&
           std::ranges::any_of(std::array{shoulder, -shoulder}, [&](Vec3 side) {
             const auto hit = Physics::Linecast(eyes, place + Eyes + side, Bullets());
             return !hit || hit->OtherBody;
           });
  }));
}

/// The nearest place that none of them sees.
std::optional<Vec3> FindShelter(const Ref<SoldierManager>& squad) {
  const Vec3 feet = OfficerPosition();
  for (float distance = 0.7f; distance < 16; distance *= 1.35f) {
    for (float heading = 0; heading < 360; heading += 20) {
      const Vec3 place = feet + DirectionOf(heading) * distance;
      if (Watchers(squad, place) > 0) continue;
      const std::vector<Vec3> way = FindWayOnFoot(feet, place, 0.5f);
      if (!way.empty() && way.size() <= 2 && FlatDistance(way.back(), place) < 0.55f) return place;
    }
  }
  return std::nullopt;
}

/// Of the two weapons that he carries, the automatic one is the better in the open.
void DrawBestWeapon(Play& play) {
  play.Until("a weapon in his hand", [] { return Guns().CurrentWeaponPhysics && !Guns().isChangeWeapon; });
  if (!Guns().CurrentWeaponPhysics->FullAuto) play.Press(Key::T);
}

/// Steps towards a point without turning, as he does while he aims.
void SidleTowards(Vec3 point) {
  const Vec3 way = DirectionOf(OfficerBearingTo(point));
  Hold({.Horizontal = way.x, .Vertical = way.z});
}

/// Aims at the nearest of them that he or the camera sees, and fires when on target. Returns whether he does.
bool Engage(Shooter& shooter, const Ref<SoldierManager>& squad, float range) {
  const Ray aim = Guns().Crosshair->AimRay();
  std::optional<Vec3> target = NearestTarget(squad, aim.Origin, range);
  if (!target) target = NearestTarget(squad, OfficerPosition() + Eyes, range);
  const float miss = target ? shooter.Track(*target) : Infinity;
  // A novice also fires where he believes that he aims at one, but nobody fires with a hostage under the crosshair.
  const std::optional<Hit> sighted = Physics::Raycast(aim.Origin, aim.Direction, range + 10, Bullets());
  const bool onTarget =
      !(sighted && sighted->Other->HasTag(Tag::Hostage)) && (IsEnemy(sighted) || (IsNovice() && miss < BodyWidth));
  shooter.Fire(onTarget);
  return onTarget;
}

/// Gets out of their sight, and stays there to reload and heal until somebody comes round.
void TakeCover(Play& play, const Ref<SoldierManager>& squad, const Condition& stopWhen) {
  constexpr float LongestSidle = 3;  // metres; beyond that, turning and running is quicker
  const auto shelter = FindShelter(squad);
  if (!shelter) return;
  if (FlatDistance(*shelter, OfficerPosition()) > LongestSidle) {
    WalkTo(play, *shelter, {.Within = 0.3f, .StopWhen = stopWhen});
  } else {
    Shooter shooter(play);
    Pilot(play, "ducking", 20, stopWhen, [&] {
      Engage(shooter, squad, FightingRange);
      SidleTowards(*shelter);
      return FlatDistance(*shelter, OfficerPosition()) < 0.15f;
    });
  }
  const auto seen = [&] { return NearestTarget(squad, OfficerPosition() + Eyes, FightingRange).has_value(); };
  const Ref<GunPhysics> weapon = Guns().CurrentWeaponPhysics;
  if (weapon && weapon->NbAmmo < Guns().CurrentWeapon->NbAmmo && !seen()) play.Press(Key::R);
  play.Within(12, [&] { return (Config::MyHealth->Health >= 95 && !Guns().isReloaded) || seen(); });
}

/// Shoots at those in sight, until none has been for a moment.
void Exchange(Play& play, const Ref<SoldierManager>& squad, float range, bool mayStep, const Condition& stopWhen) {
  Shooter shooter(play);
  float lastSeen = play.Seconds(), lastShot = lastSeen;
  Pilot(play, "an exchange of fire", 120 * NovicePatience(), stopWhen, [&] {
    if (Engage(shooter, squad, range)) lastShot = play.Seconds();
    const bool inView = NearestTarget(squad, Guns().Crosshair->AimRay().Origin, range).has_value();
    if (inView) lastSeen = play.Seconds();
    // The camera looks over his right shoulder, so at a corner on that side he has to step further out.
    const bool masked = mayStep && !inView && NearestTarget(squad, OfficerPosition() + Eyes, range);
    Hold({.Horizontal = masked ? -1.f : 0});
    return play.Seconds() > Min(lastSeen + 1.5f, lastShot + 5);
  });
}

}  // namespace

void LowerWeapon(Play& play) {
  if (Guns().AimStatus != GunsManager::AimEnum::Aiming) return;
  play.Frame();
  play.TapAt(StickMiddle());
}

void WinFight(Play& play, Ref<SoldierManager> squad, const FightOptions& options) {
  const float deadline = play.Seconds() + options.Seconds * NovicePatience();
  const float range = options.HoldPosition ? Guns().MyShootManager->MaxDistance : FightingRange;
  const auto over = [&] {
    return Living(squad).empty() || Config::Step == GameStepEnum::Won || (options.StopWhen && options.StopWhen());
  };
  float nextRetreat = 0;
  const auto threat = [&] {
    return options.HoldPosition || !squad ? 0 : Watchers(squad, OfficerPosition()) * squad->DamageBullet;
  };
  const auto exposed = [&] {
    if (options.HoldPosition || play.Seconds() < nextRetreat) return false;
    return Guns().isReloaded || Config::MyHealth->Health < Min(90, static_cast<float>(50 + 2 * threat()));
  };
  const auto forAtMost = [&](float seconds) {
    return [&, end = play.Seconds() + seconds] { return over() || play.Seconds() > end; };
  };
  if (threat() > Outgunned) TakeCover(play, squad, forAtMost(8));
  if (!options.HoldPosition) DrawBestWeapon(play);
  while (!over()) {
    play.Expect(play.Seconds() < deadline,
                Format("the fight to be won in time; {} are left, the nearest at {}", Living(squad).size(),
                       Describe(Living(squad)[0]->Object().Position())));
    if (exposed()) {
      TakeCover(play, squad, forAtMost(8));
      nextRetreat = play.Seconds() + 1;
    } else if (!options.HoldPosition) {
      const auto farEnough = forAtMost(0.15f), tooLong = forAtMost(20);
      WalkTo(play, Living(squad).front()->Object().Position(),
             {.Within = 1.5f, .StopWhen = [&] {
                return tooLong() || (farEnough() && NearestTarget(squad, OfficerPosition() + Eyes, range - 5));
              }});
    }
    play.Frame();
    Exchange(play, squad, range, !options.HoldPosition, [&] { return over() || exposed(); });
  }
}

void ShootAt(Play& play, const std::function<std::optional<Vec3>()>& target, float seconds) {
  Shooter shooter(play);
  Pilot(
      play, "shooting", seconds, [&] { return !target(); },
      [&] {
        shooter.Fire(shooter.Track(*target()) < 0.15f);
        return false;
      });
}

}  // namespace playtest
