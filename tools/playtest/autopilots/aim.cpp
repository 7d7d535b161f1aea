#include "playtest/autopilots/aim.h"

#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "game/combat/health_manager.h"
#include "game/combat/soldiers/soldier_main.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/combat/weapons/shoot_manager.h"
#include "game/player/control_manager.h"
#include "game/player/input/pads.h"
#include "playtest/autopilots/hands.h"
#include "playtest/autopilots/walk.h"

namespace playtest {
namespace {

constexpr int AimingFinger = 7;
constexpr Vec3 Eyes{0, 1.55f, 0};
constexpr float FightingRange = 45;  // metres

GunsManager& Guns() { return *Config::MyGunsManager; }
CtrlPadXYRect& Stick() { return *Config::MyControl->ctrlAimStickChar; }
Vec2 StickMiddle() { return Stick().Object().Get<Frame>()->ScreenPoint(); }
Filter Bullets() { return {Guns().MyShootManager->layerBulletMask}; }
float ElevationOf(Vec3 direction) { return std::atan2(direction.y, direction.Flat().Length()) * RadToDeg; }

/// A finger on the aim stick and one on the fire key, for as long as it lives.
class Shooter {
 public:
  explicit Shooter(Play& play) : play(play) { InputFeed::PointerDown(AimingFinger, finger); }
  ~Shooter() {
    InputFeed::PointerUp(AimingFinger);
    InputFeed::SetKey(Key::Shift, false);
  }

  /// Moves the crosshair towards a point, and returns by how many metres it misses it now.
  float Track(Vec3 point) {
    const Ray aim = Guns().Crosshair->AimRay();
    const Vec3 wanted = point - aim.Origin;
    const Vec2 error{DeltaAngle(HeadingOf(aim.Direction), HeadingOf(wanted)),
                     ElevationOf(wanted) - ElevationOf(aim.Direction)};
    const float pixelsPerDegree = Stick().SliderArea->ScreenRect().width / 2 / Guns().GetSensibility();
    if (Stick().status == PadStatus::Dragging)
      finger += ClampLength(error, 40) * (6 * play.FrameLength() * pixelsPerDegree);
    InputFeed::PointerMove(AimingFinger, finger);
    return Distance(aim.At(wanted.Length()), point);
  }

  /// Presses anew whenever the weapon has stopped firing.
  void Fire(bool on) { InputFeed::SetKey(Key::Shift, on && (Guns().isShooting || !Input::IsDown(Key::Shift))); }

 private:
  Play& play;
  Vec2 finger = StickMiddle();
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

/// The highest part of him that a shot from `origin` would hit.
std::optional<Vec3> ExposedPoint(const SoldierMain& soldier, Vec3 origin) {
  for (const float height : {1.3f, 0.85f, 1.62f}) {
    const Vec3 point = soldier.Object().Position() + Vec3::Up * height;
    if (IsEnemy(Physics::Linecast(origin, point, Bullets()))) return point;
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

/// The nearest place that none of them sees.
std::optional<Vec3> FindShelter(const Ref<SoldierManager>& squad) {
  const Vec3 feet = OfficerPosition();
  const auto living = Living(squad);
  for (float distance = 3; distance < 30; distance += 3) {
    for (float heading = 0; heading < 360; heading += 20) {
      const Vec3 place = feet + DirectionOf(heading) * distance;
      const bool hidden = std::ranges::all_of(living, [&](const auto& soldier) {
        const Vec3 eyes = soldier->Object().Position() + Eyes;
        const auto hit = Physics::Linecast(eyes, place + Eyes, Bullets());
        return hit && !hit->OtherBody && Distance(eyes, place) > 8;
      });
      if (!hidden) continue;
      const std::vector<Vec3> way = FindWayOnFoot(feet, place, 0.5f);
      if (!way.empty() && FlatDistance(way.back(), place) < 0.6f) return way.back();
    }
  }
  return std::nullopt;
}

/// Shoots at those in sight, until none has been for a moment.
void Exchange(Play& play, const Ref<SoldierManager>& squad, float range, const Condition& stopWhen) {
  Shooter shooter(play);
  float lastSeen = play.Seconds(), lastShot = lastSeen;
  Pilot(play, "an exchange of fire", 120, stopWhen, [&] {
    const Ray aim = Guns().Crosshair->AimRay();
    std::optional<Vec3> target = NearestTarget(squad, aim.Origin, range);
    if (target) lastSeen = play.Seconds();
    if (!target) target = NearestTarget(squad, OfficerPosition() + Eyes, range);
    if (target) shooter.Track(*target);
    const bool onTarget = IsEnemy(Physics::Raycast(aim.Origin, aim.Direction, range + 10, Bullets()));
    shooter.Fire(onTarget);
    if (onTarget) lastShot = play.Seconds();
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
  const float deadline = play.Seconds() + options.Seconds;
  const float range = options.HoldPosition ? Guns().MyShootManager->MaxDistance : FightingRange;
  const auto over = [&] {
    return Living(squad).empty() || Config::Step == GameStepEnum::Won || (options.StopWhen && options.StopWhen());
  };
  // Of the two weapons that he carries, the automatic one is the better in the open.
  play.Within(3, [] { return Guns().CurrentWeaponPhysics && !Guns().isChangeWeapon; });
  if (!options.HoldPosition && !Guns().CurrentWeaponPhysics->FullAuto) play.Press(Key::T);
  float nextRetreat = 0;
  const auto hurt = [&] {
    return !options.HoldPosition && Config::MyHealth->Health < 45 && play.Seconds() > nextRetreat;
  };
  const auto forAtMost = [&](float seconds) {
    return [&, end = play.Seconds() + seconds] { return over() || play.Seconds() > end; };
  };
  while (!over()) {
    play.Expect(play.Seconds() < deadline,
                Format("the fight to be won in time; {} are left, the nearest at {}", Living(squad).size(),
                       Describe(Living(squad)[0]->Object().Position())));
    if (hurt()) {
      if (const auto shelter = FindShelter(squad)) {
        WalkTo(play, *shelter, {.StopWhen = forAtMost(8)});
        const int least = Config::MyHealth->Health;
        play.Within(8, [&] { return Config::MyHealth->Health >= 95 || Config::MyHealth->Health < least; });
      }
      nextRetreat = play.Seconds() + 4;
    } else if (!options.HoldPosition) {
      const auto farEnough = forAtMost(0.6f), tooLong = forAtMost(20);
      WalkTo(play, Living(squad).front()->Object().Position(),
             {.Within = 1.5f, .StopWhen = [&] {
                return tooLong() || (farEnough() && NearestTarget(squad, OfficerPosition() + Eyes, range - 5));
              }});
    }
    play.Frame();
    Exchange(play, squad, range, [&] { return over() || hurt(); });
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
