/*
 * Stages small fights on a runway, and weapon trials in the headquarters, to test soldiers,
 * hostages, weapons and aiming. Most scenarios start the officer at Field and arrange the others
 * in that same space, so a position reads as metres to his right and ahead. States that may last
 * only a moment are gathered by per-frame watches, whose handles must be kept for as long as the
 * counting matters. Preferences such as rank and equipment are stored before the world starts.
 */
#include <set>

#include "content/combat/squads.h"
#include "content/headquarters/rooms.h"
#include "content/kit/mesh_builder.h"
#include "game/combat/health_manager.h"
#include "game/combat/weapons/aim_helper.h"
#include "game/combat/weapons/shoot_manager.h"
#include "game/menus/unlocks/guns_ui.h"
#include "game/menus/unlocks/unlock_rule.h"
#include "game/player/input/buttons.h"
#include "game/player/input/pads.h"
#include "game/player/police_department_scene.h"
#include "playtest/autopilots/aim.h"
#include "playtest/scenarios/player/start.h"
#include "playtest/scenarios/screens/steps.h"

namespace playtest {
namespace {

using namespace content;
using Weapon = Config::WeaponEnum;
using Soldier = SoldierMain::StatusEnum;
using Step = SoldierAttack::StatusAttackEnum;

// The officer's start and the origin of all that Arrange builds; moving it moves both together.
Anchor Field() { return At(Place::Runway14L).Moved(0, 60); }

/// Builds something in the space of the officer's starting place.
Node& Arrange(std::function<void(Node&)> build) {
  return Spawn({"Arranged", std::move(build)}, Field().Position, Field().Rotation());
}

// `base` is the middle of the underside: the box is raised by half its height, so y = 0 puts it on
// the ground. The picture and the collider share one size.
void AddCrate(Node& parent, Vec3 base, Vec3 size) {
  Node& crate = parent.AddChild("Crate", base + Vec3::Up * size.y / 2).SetLayer(MediumLayer);
  Show(crate, MeshBuilder().Paint(palette::Wood).Box({}, size).Build());
  crate.Add<BoxCollider>(size);
}

/// Four gangsters with cover, and a wall for the officer. `harmless` makes a squad whose bullets do no damage.
Ref<SoldierManager> ArrangeFight(bool harmless = false) {
  return Arrange([&](Node& stage) {
           SoldierManager& squad = AddSquad(stage);
           if (harmless) squad.DamageBulletRange = {0, 0};
           // The outer ones stand a little further back: x = -7 gives 20.75 and x = 3 gives 19.75.
           // All face the officer.
           for (const float x : {-7.f, -2.f, 3.f, 8.f}) AddSoldier(squad, {x, 0, 19 + Abs(x) / 4}, 180);
           for (const float x : {-5.f, 5.f}) {
             // The cover point lies 1 behind the crate as the officer sees it, so the crate is
             // between them.
             AddCrate(stage, {x, 0, 16}, {1.6f, 1, 0.8f});
             AddCoverPoint(stage, {x, 0, 17}, 180);
           }
           AddCrate(stage, {-4, 0, 1}, {4, 2.4f, 1.5f});
         })
      .GetInChildren<SoldierManager>();
}

/// One who stands still and takes what comes.
Ref<SoldierMain> ArrangeDummy(Vec3 place, float health) {
  // He gets a squad of his own, apart from any other. His health is set by hand because the tests
  // compare it with the very number given here.
  return Arrange([&](Node& stage) {
           SoldierMain& dummy = AddSoldier(AddSquad(stage), place, 180);
           dummy.DontMove = true;
           dummy.ChangeHealth = false;
           dummy.Health = health;
         })
      .GetInChildren<SoldierMain>();
}

void FightFour(Play& play, int rank, int health) {
  // Must be stored before the start, since the squad's strength is expected to follow it.
  Preferences::SetInt("rank", rank);
  StartAt(play, Field());
  const Ref<SoldierManager> squad = ArrangeFight();
  play.Expect(squad->Health == health && squad->Unprecision == 5, "the squad's strength to follow the rank");
  float lowest = 100;
  // Sampled every frame, so a low point in mid-fight is kept even if his health recovers.
  const auto watch = play.EachFrame([&] { lowest = Min(lowest, Config::MyHealth->Health); });
  const float began = play.Seconds();
  WinFight(play, squad);
  play.Expect(squad->NbSoldiers == 0 && !Officer().IsDead(), "all four to be down");
  Log::Info(Format("won in {:.0f} s, lowest health {:.0f}", play.Seconds() - began, lowest));
}

// The same fight at both ends of the ranks: soldiers have 100 health at rank 0 and 300 at 24000.
const Scenario recruit("combat/first_rank", 200, [](Play& play) { FightFour(play, 0, 100); });
const Scenario veteran("combat/top_rank", 200, [](Play& play) { FightFour(play, 24000, 300); });

const Scenario standStill("combat/stand_still", 200, [](Play& play) {
  StartAt(play, Field());
  const Ref<SoldierManager> squad = ArrangeFight();
  // A shot brings the squad down on him; from here on he does nothing to defend himself.
  play.Press(Key::Shift);
  play.Until(
      "the tip on low health", [&] { return play.Shows("健康值低</color>"); }, 90);
  play.Shot("combat/wounded");
  // Pauses while the tip is still up. The wait outlasts the tip, and the clock must still stand at
  // 0 after it, so closing the tip must not start the game again.
  play.Press(Key::Escape);
  play.Wait(7);
  play.Expect(Clock::Scale() == 0, "the tip's end to leave the pause alone");
  play.Press(Key::Escape);
  play.Until(
      "his death", [] { return Officer().IsDead(); }, 90);
  Log::Info(Format("dead after {:.0f} game seconds", Clock::TimeSinceSceneLoad()));
  play.Wait(1.5f);
  play.Shot("combat/dead");
  play.Until("the lost screen", [&] { return play.Shows("你输了"); });
  // Once he is dead, no soldier may still be attacking.
  for (const Ref<SoldierMain>& soldier : squad->AllSodier)
    play.Expect(soldier->Status != Soldier::Attack, "the squad to stand down");
});

const Scenario tactics("combat/tactics", 400, [](Play& play) {
  StartAt(play, Field());
  // Bullets without damage let him stand there through the whole exchange, however long the squad
  // takes to show each move.
  const Ref<SoldierManager> squad = ArrangeFight(true);
  const Ref<SoldierMain> sentry =
      Arrange([](Node& stage) {
        // Some 130 beyond the squad, so that the fight should leave him to his round. The watch
        // below looks for him at the second of his three points.
        SetPatrol(AddSoldier(AddSquad(stage), {0, 0, 150}, 0), {{0, 0, 156}, {6, 0, 156}, {3, 0, 150}});
      }).GetInChildren<SoldierMain>();
  // Each step may last only a moment, so all those seen are collected and compared later. They
  // count only while the soldier is attacking.
  std::set<Step> steps;
  bool crouched = false, wentRound = false;
  const auto watch = play.EachFrame([&] {
    for (const Ref<SoldierMain>& soldier : squad->AllSodier) {
      if (soldier->Status == Soldier::Attack) steps.insert(soldier->myAttack->Status);
      crouched |= soldier->InputCoverCrounch;
    }
    wentRound |= FlatDistance(sentry->Object().Position(), Field().Local(6, 0, 156)) < 0.6f;
  });
  // Lets a frame pass before the first soldier's place is taken as his home.
  play.Frame();
  const Ref<SoldierMain> first = squad->AllSodier.front();
  const Vec3 home = first->Object().Position();
  play.Press(Key::Shift);
  play.Until(
      "cover, a reload and a fall back",
      [&] { return crouched && steps.contains(Step::ReloadChange) && steps.contains(Step::ShootBack); }, 150);
  play.Shot("combat/squad");
  // Goes far off behind his start, so that the squad has to search for him, give up and walk home.
  WalkTo(play, Field().Local(0, 0, -110));
  play.Until(
      "the first to be home", [&] { return first->Status == Soldier::Idle; }, 120);
  play.Expect(steps.contains(Step::Move) && wentRound && sentry->Status == Soldier::Patrol,
              "a search, and the far sentry to patrol on");
  ExpectNear(play, FlatDistance(first->Object().Position(), home), 0, 0.15f, "his distance from home");
});

using Cover = SoldierCoverOne::CoverTypeEnum;

/// A gangster behind a crate hides, steps out to the side that `kind` gives to hit the officer, and steps back. `x` is
/// the offset of his spot, and `side` the side that he steps out to, in the officer's right. They face the officer, so
/// their left is his right.
void StandingCover(Play& play, std::string_view name, Cover kind, float x, float side) {
  StartAt(play, Field());
  const Vec3 spot{x, 0, 14};
  Node& stage = Arrange([&](Node& root) {
    // The crate stands 1.1 nearer to the officer than the spot, and at 2 high it covers a standing
    // man.
    AddCrate(root, spot + Vec3::Back * 1.1f, {1.1f, 2, 1.1f});
    SoldierManager& squad = AddSquad(root);
    // One point a bullet is enough to show a hit, and leaves the officer alive.
    squad.DamageBulletRange = {1, 1};
    // Starts 2 behind his spot, so he has to walk into cover first.
    SoldierMain& soldier = AddSoldier(squad, spot + Vec3{0, 0, 2}, 180);
    soldier.PreferCover = AddCoverPoint(root, spot, 180, kind);
    soldier.VisiblePlayerDistance = 40;
  });
  const SoldierMain& soldier = *stage.GetInChildren<SoldierMain>();
  // Measured from the spot towards the expected side, so a step the wrong way is negative. With
  // the spot at 2 and side -1, a soldier at 1.1 has stepped out by 0.9.
  const auto stepOut = [&] { return (stage.PointToLocal(soldier.Object().Position()).x - spot.x) * side; };
  const auto hidden = [&] { return soldier.InputCoverStand && Abs(stepOut()) < 0.3f; };
  play.Until("him to hide", hidden, 6);
  // Read once he is hidden, so that only a shot fired after that counts as the hit.
  const float health = Config::MyHealth->Health;
  play.Until(
      "him to step out and hit", [&] { return stepOut() > 0.8f && Config::MyHealth->Health < health; }, 20);
  play.Shot(Format("combat/standing_cover_{}", name));
  play.Until("him to step back", hidden, 8);
}

const Scenario standingLeft("combat/standing_cover/left", 60,
                            [](Play& play) { StandingCover(play, "left", Cover::StandLeft, 0, 1); });
const Scenario standingRight("combat/standing_cover/right", 60,
                             [](Play& play) { StandingCover(play, "right", Cover::StandRight, 0, -1); });
// This one picks the side that the officer is on.
const Scenario standingEither("combat/standing_cover/either", 60,
                              [](Play& play) { StandingCover(play, "either", Cover::StandRL, 2, -1); });

/// Takes two weapons from the armoury's screen, through its own buttons.
void Equip(Play& play, Weapon first, Weapon second) {
  play.Tap("Weapons");
  for (const auto& [slot, weapon] : {std::pair{1, first}, {2, second}}) {
    play.Tap(Format("Slot{}", slot));
    // The gun has a list item only while its category is on show, so the next categories are
    // opened until it appears.
    const Ref<GunOne> gun = Weapons().GetGunByID(weapon);
    while (!gun->ListItemUI) play.Tap("Category/Next");
    play.Tap(gun->ListItemUI->Object());
  }
  play.Tap("Save");
}

/// One who stands still behind the range's firing line and takes every weapon's hits.
Ref<SoldierMain> ArrangeRangeDummy() {
  // Placed from the headquarters' scene and not from Field, 5 beyond the firing line and facing
  // back at it.
  const Node& hub = Config::MyAirplaneMaps->MyPoliceDepartmentScene->Object();
  return Spawn({"Arranged",
                [](Node& stage) {
                  SoldierMain& one = AddSoldier(AddSquad(stage), {}, 180);
                  one.DontMove = true;
                  one.ChangeHealth = false;
                  // One dummy serves all the weapons in turn, so his health has to last through
                  // the whole trial.
                  one.Health = 100000;
                }},
               hub.PointToWorld(rooms::FiringLine + Vec3::Forward * 5), hub.Rotation())
      .GetInChildren<SoldierMain>();
}

/// Fires the weapon in his hand at the dummy, and reloads it. He stands behind the range's booth, whose button would
/// take the place of his weapons'.
void TryOut(Play& play, SoldierMain& dummy, std::set<Weapon>& tried) {
  // After a change the old weapon may stay in hand for a moment. The references below are taken
  // only when the slot's own weapon is there and no change is running.
  play.Until(
      "the slot's weapon in his hand",
      [] {
        const GunsManager& guns = Weapons();
        return guns.CurrentWeaponPhysics && !guns.isChangeWeapon &&
               guns.CurrentWeapon->Id == guns.CurrentEquipment[guns.SwitchWeaponIndex];
      },
      3);
  const GunOne& record = *Weapons().CurrentWeapon;
  const GunPhysics& gun = *Weapons().CurrentWeaponPhysics;
  const float before = dummy.Health;
  ShootAt(
      play,
      [&]() -> std::optional<Vec3> {
        // No target means stop: the shooting ends with the first hit that hurts.
        if (dummy.Health < before) return {};
        return dummy.Object().Position() + Vec3::Up * 1.2f;
      },
      10);
  play.Shot(Format("combat/{}", NameOf(record.Id)));
  // The loss is rounded because a float near 100000 moves in steps of about 0.008, so a hit of 30
  // may read as slightly less.
  play.Expect(gun.NbAmmo < record.NbAmmo && RoundToInt(before - dummy.Health) >= gun.Damage,
              record.Name + " to spend a round and hurt");
  play.Wait(0.1f);
  play.Press(Key::R);
  // Waits for both the full count and the end of the reload, so that the next change of weapon
  // does not cut into it.
  play.Until(
      "the reload", [&] { return gun.NbAmmo == record.NbAmmo && !Weapons().isReloaded; }, 4);
  LowerWeapon(play);
  tried.insert(record.Id);
}

const Scenario arsenal("combat/weapons", 600, [](Play& play) {
  // Every weapon is marked as owned before the world starts, so that the armoury can offer them
  // all.
  for (int id = 1; id <= static_cast<int>(Weapon::CarlGustav); ++id) SetInt(WeaponKey(static_cast<Weapon>(id)), 1);
  EnterWorld(play);
  EnterHeadquarters(play);
  const Ref<SoldierMain> dummy = ArrangeRangeDummy();
  std::set<Weapon> tried;
  // Takes the weapons two at a time, one for each slot: 1 and 2, then 3 and 4, and so on up to 19
  // and 20.
  for (int id = 1; id < static_cast<int>(Weapon::CarlGustav); id += 2) {
    WalkTo(
        play,
        Config::MyAirplaneMaps->MyPoliceDepartmentScene->Object().PointToWorld(rooms::FiringLine + Vec3::Back * 2.6f),
        {.Within = 0.3f});
    Equip(play, static_cast<Weapon>(id), static_cast<Weapon>(id + 1));
    TryOut(play, *dummy, tried);
    play.Press(Key::T);
    TryOut(play, *dummy, tried);
  }
  // A set counts a weapon once, so trying the same one twice cannot hide one that was left out.
  play.Expect(tried.size() == 20, Format("all 20 weapons to be tried, not {}", tried.size()));
});

const Scenario grenades("combat/grenades", 60, [](Play& play) {
  StartAt(play, Field());
  std::vector<Ref<SoldierMain>> row;
  // Five men, at 10, 18, 26, 34 and 42.
  for (float z = 10; z < 50; z += 8) row.push_back(ArrangeDummy({2, 0, z}, 100));
  const auto fallen = [&] {
    // A soldier whose object has already gone counts as fallen too.
    return std::ranges::count_if(row, [](const auto& one) { return !one || one->Status == Soldier::Dead; });
  };

  // The key must be held for a while to bring up the choice of grenades.
  Hand::SetKey(Key::G, true);
  play.Wait(0.6f);
  Hand::SetKey(Key::G, false);
  play.Shot("combat/grenade_menu");
  play.Tap("Choice2");
  // Changes the weapon between the choice and the throw, to see that the choice survives it.
  play.Press(Key::T);
  play.Wait(1);
  const CtrlButtonChoice& button = *Controls().ctrlGrenadeChar;
  play.Expect(button.Object().Get<Picture>()->Image == button.textureCh2Off,
              "the button to show smoke after a weapon change");
  play.Press(Key::Y);
  play.Wait(0.6f);
  play.Shot("combat/throw");
  // Long enough for the smoke to land and spread before the men are counted.
  play.Wait(6);
  play.Shot("combat/smoke");
  play.Expect(fallen() == 0 && Weapons().GetGunByID(Weapon::Smoke1)->NbAmmo == 4, "smoke to harm nobody");

  Hand::SetKey(Key::G, true);
  play.Wait(0.6f);
  Hand::SetKey(Key::G, false);
  play.Press(Key::Num1);
  play.Tap("Grenade");
  play.Until(
      "the blast", [&] { return fallen() > 0; }, 4.5f);
  // Gives everyone in reach time to fall before the count below.
  play.Wait(0.3f);
  play.Shot("combat/blast");
  // A reach of 7 spans at most 14 along the row. Two men 8 apart fit into that, three take up 16.
  play.Expect(fallen() <= 2, "the blast to reach seven metres only");
});

const Scenario holstered("combat/holstered", 60, [](Play& play) {
  // No weapon has this id; the officer is expected to come with the pistol instead.
  Preferences::SetInt("equipment1", 99);
  Preferences::SetInt("equipment2", static_cast<int>(Weapon::M72));
  StartAt(play, Field());
  const Ref<SoldierMain> dummy = ArrangeDummy({0, 0, 120}, 5000);
  // A wall just behind the dummy, wider and higher than he is, for a rocket that passes him to
  // burst on.
  AddCrate(*dummy->Object().Parent(), {0, 0, 121}, {8, 6, 0.5f});
  play.Expect(Weapons().CurrentWeapon->Id == Weapon::Glock, "an unknown stored weapon to leave the default");
  play.Press(Key::T);
  play.Wait(1);
  ShootAt(play, [&]() -> std::optional<Vec3> {
    // Stops after a single shot.
    if (Weapons().MyShootManager->NbShoot > 0) return {};
    return dummy->Object().Position() + Vec3::Up;
  });
  // The pistol is in his hand long before the rocket lands.
  play.Press(Key::T);
  play.Wait(0.6f);
  // Both halves matter: the pistol must be in hand while the dummy is still unhurt, or the next
  // check would say nothing about the change of weapon.
  play.Expect(Weapons().CurrentWeapon->Id == Weapon::Glock && dummy->Health == 5000, "the pistol before the blast");
  play.Wait(2);
  // The damage must be the launcher's though the pistol is now held: 4850 or less has to remain of
  // 5000.
  play.Expect(dummy->Health <= 5000 - 150, "the rocket to hurt as its launcher does");
});

const Scenario misfits("combat/misfits", 60, [](Play& play) {
  StartAt(play, Field());
  Node& stage = Arrange([](Node& root) {
    // Three near ones without a weapon fit for the fight: none at all, an unknown id and a
    // launcher. The three at 80 have nowhere to go: two empty patrols and a return home from home.
    SoldierManager& squad = AddSquad(root);
    AddSoldier(squad, {-3, 0, 8}, 180).Equipment = {};
    AddSoldier(squad, {0, 0, 8}, 180).Equipment = {static_cast<Weapon>(99)};
    AddSoldier(squad, {3, 0, 8}, 180).Equipment = {Weapon::M72};
    SetPatrol(AddSoldier(squad, {0, 0, 80}, 0), {});
    AddSoldier(squad, {5, 0, 80}, 0).StatusInit = Soldier::ReturnHome;
    SetPatrol(AddHostage(AddHostageGroup(root), {-5, 0, 80}, 0, {}), {});
  });
  const auto soldiers = stage.GetInChildren<SoldierManager>()->AllSodier;
  play.Frame();
  // Relies on the order of the steps: any that comes after Shoot counts as having gone on. The
  // indices here and below follow the order in which the soldiers were added.
  play.Until(
      "the one with the launcher to go on", [&] { return soldiers[2]->myAttack->Status > Step::Shoot; }, 8);
  play.Wait(5);
  play.Expect(Config::MyHealth->Health == 100, "none of them to fire");
  for (const auto& far :
       {soldiers[3].As<Victim>(), soldiers[4].As<Victim>(), stage.GetInChildren<HostageController>().As<Victim>()}) {
    // Compares only the distance ahead, in the stage's own space; all three were placed at 80.
    ExpectNear(play, stage.PointToLocal(far->Object().Position()).z, 80, 0.3f, "the place of one with nowhere to go");
  }
});

const Scenario assist("combat/aim_assist", 60, [](Play& play) {
  StartAt(play, Field());
  // At 1.6 to the side and 20 ahead he is about 4.6 degrees off straight ahead, so the crosshair
  // does not begin on him.
  const Ref<SoldierMain> dummy = ArrangeDummy({1.6f, 0, 20}, 100);
  const auto error = [&] {
    return Abs(AimHelper::Instance->CalculAngles(Weapons().Crosshair->AimRay(), dummy->Object().Position()).x);
  };
  const Vec2 finger = Controls().ctrlAimStickChar->Object().Get<Frame>()->ScreenPoint();
  // Holding the stick without moving it leaves the turn to the aim assist alone.
  Hand::PointerDown(0, finger);
  play.Wait(0.4f);
  play.Expect(error() > 1.5f, "him to start off the crosshair");
  play.Until(
      "the lock to bring the crosshair on him", [&] { return error() < 0.2f; }, 3);
  // One sudden step of the finger; the lock must be gone a twentieth of a second later.
  Hand::PointerMove(0, finger + Vec2{12, 0});
  play.Wait(0.05f);
  play.Expect(!AimHelper::Instance->CurrentSoldier, "a flick to break the lock");
});

/// The captives stand beyond the earshot of his first shots, and he frees one whose refuge lies by him; there gunfire
/// frightens them all again, the freed one too.
const Scenario hostages("combat/hostages", 120, [](Play& play) {
  using Captive = HostageController::StatusEnum;
  StartAt(play, Field());
  Node& stage = Arrange([](Node& root) {
    HostageManager& group = AddHostageGroup(root);
    SoldierMain& guard = AddSoldier(AddSquad(root), {3, 0, 40}, 180);
    guard.DontMove = true;
    // The first one added, which is why the front of the list is the guarded one below.
    guard.MyHostage = AddHostage(group, {0, 0, 40}, 180, {-6, 0, 4});
    guard.MyHostage->CanScared = true;
    for (const float x : {-3.f, -5.f, -7.f, -9.f, -11.f})
      AddHostage(group, {x, 0, 42}, 180, {x, 0, 52}).CanScared = true;
  });
  const HostageManager& group = *stage.GetInChildren<HostageManager>();
  const Ref<HostageController> guarded = group.AllHostages.front();
  // Holds each hostage once, however often he runs, to compare with the number saved.
  std::set<const HostageController*> fled;
  int flights = 0;  // of the one who is freed
  bool fleeing = false;
  const auto watch = play.EachFrame([&] {
    for (const Ref<HostageController>& hostage : group.AllHostages)
      if (hostage->Status == Captive::Escape) fled.insert(hostage.Get());
    // Counts the frame on which a flight begins. The old state has to be read here before the next
    // line renews it, or no flight would count.
    flights += !fleeing && guarded->Status == Captive::Escape;
    fleeing = guarded->Status == Captive::Escape;
  });
  play.Wait(1);
  play.Shot("combat/hostages");
  ShootAt(
      play,
      [&]() -> std::optional<Vec3> {
        // Would stop at once if a hostage were killed; otherwise he aims for the full 5 seconds,
        // and the weapon must not fire.
        if (group.NbHostagesKidsKilled > 0) return {};
        return guarded->Object().Position() + Vec3::Up * 1.2f;
      },
      5);
  play.Expect(guarded->Health == 100 && Weapons().MyShootManager->NbShoot == 0, "a shot at a hostage to be refused");

  play.Wait(0.5f);
  // He holds his position, so that his shots stay out of the other captives' hearing.
  WinFight(play, stage.GetInChildren<SoldierManager>(), {.HoldPosition = true});
  play.Expect(guarded->Status == Captive::Escape && group.NbHostagesSaved == 1 && fled.size() == 1,
              "his guard's death to free him, and the others to stand");
  play.Until(
      "him to reach his refuge", [&] { return guarded->Status == Captive::Idle; }, 30);

  LowerWeapon(play);
  // About 18 from the row of captives, near enough for his shots to frighten them.
  WalkTo(play, stage.PointToWorld({-7, 0, 24}), {.Within = 0.5f});
  const auto allFrightened = [&] {
    return std::ranges::none_of(group.AllHostages, [](const auto& hostage) {
      return hostage->Status == Captive::Idle || hostage->Status == Captive::Patrol;
    });
  };
  // Fires up to 12 times, half a second apart, and stops as soon as nobody is idle or on patrol.
  for (int shot = 0; shot < 12 && !allFrightened(); ++shot) {
    play.Press(Key::Shift);
    play.Wait(0.5f);
  }
  play.Shot("combat/hostages_scared");
  play.Expect(allFrightened(), "gunfire to scare them all");
  // Whether he runs again (from his refuge to itself, and again) or drops is the dice's; the count holds either way.
  Log::Info(Format("the freed one fled {} times", flights));
  // A second flight by the freed one must not raise the count, so it has to equal the size of the
  // set.
  play.Expect(group.NbHostagesSaved == static_cast<int>(fled.size()), "each who fled to count once");
});

}  // namespace
}  // namespace playtest
