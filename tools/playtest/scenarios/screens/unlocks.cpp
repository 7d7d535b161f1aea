/*
 * Tries every way in which the game hands out vehicles, weapons, clothes and missions: coins,
 * videos, waiting, scores and stars. The scenarios enter the world, open a chooser, pick entries,
 * and then compare the coins and the stored keys with what should have been paid for. Backing out,
 * saving and restarting matter as much as buying, because they decide which choices last. Objects
 * of the world are looked up afresh after a restart, since the old ones are gone.
 */
#include "engine/storage/device.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/core/debrief.h"
#include "game/core/mission_one.h"
#include "game/menus/unlocks/avatar_ui.h"
#include "game/menus/unlocks/guns_ui.h"
#include "game/menus/unlocks/selection_ui.h"
#include "game/player/control_manager.h"
#include "game/player/officer/character.h"
#include "game/player/officer/interactive_object.h"
#include "game/vehicles/spawn_one.h"
#include "game/vehicles/vehicle_manager.h"
#include "game/vehicles/vehicle_physics.h"
#include "playtest/autopilots/walk.h"
#include "playtest/scenarios/screens/steps.h"

namespace playtest {
namespace {

using Car = Config::CarEnum;
using Weapon = Config::WeaponEnum;

// Compares identifiers, and taps nothing if the chooser has no entry for the model; the checks
// that follow then have to notice.
void Pick(Play& play, Car model) {
  for (const auto& entry : Config::MyManageDialog->CanvasSelection->GetAllInChildren<VehicleSelectionPrefabUI>()) {
    if (entry->CurrentVehicle->GetID() == static_cast<int>(model)) play.Tap(entry->Object());
  }
}

void Pick(Play& play, Weapon weapon) {
  // A weapon has a list entry only while its category is on show, so the categories are paged
  // until it gets one. The weapon must belong to a category that the button can reach.
  const Ref<GunOne> gun = Config::MyGunsManager->GetGunByID(weapon);
  while (!gun->ListItemUI) play.Tap("Category/Next");
  play.Tap(gun->ListItemUI->Object());
}

// Reads the vehicle standing at the spot, not the chooser's selection. Picking replaces that
// vehicle, so the answer has to be asked for again each time.
Car Parked(const SpawnOne& spot) { return static_cast<Car>(spot.CurrentVehicle->GetInChildren<VehiclePhysics>()->Id); }

// The officer must be on foot, with a vehicle at the spot; its prompt comes up once he is close.
void OpenChooser(Play& play, SpawnOne& spot) {
  WalkUpTo(play, spot.CurrentVehicle->GetInChildren<InteractiveObject>());
  play.Tap("Free");
  play.Wait(0.5f);
}

const Scenario vehicles("shots/vehicle_chooser", 200, [](Play& play) {
  SetInt("coins", 2000);
  EnterWorld(play);
  SpawnOne& spot = StandByTheFreeCar(play);
  OpenChooser(play, spot);
  Pick(play, Car::FerrariSF90);
  See(play, "120 / 150", "vehicle_chooser_locked");
  play.Expect(Parked(spot) == Car::FerrariSF90, "a locked car to be on show");
  play.Press(Key::Escape);
  // A locked car is merely shown at the spot, so leaving has to bring the default one back.
  play.Expect(Parked(spot) == Car::Default, "the back key to take it away");
  See(play, "自由", "enter_prompt");

  OpenChooser(play, spot);
  Pick(play, Car::Van);
  // This purchase does not go through: it ends at the offer of a video, which the back key closes.
  play.Tap("Lock/Buy");
  See(play, "Watch a video");
  play.Press(Key::Escape);
  Pick(play, Car::Cabriolet);
  WatchVideo(play, "Lock/Watch");
  Pick(play, Car::FordCrown);
  play.Tap("Lock/Buy");
  See(play, "已解锁", "vehicle_chooser");
  // Still locked, so Go must fall back on the Ford Crown picked before it.
  Pick(play, Car::Hummer);
  play.Tap("Selection/Go");
  play.Until("the officer to be aboard", [] { return static_cast<bool>(Config::MyControl->MyVehicle); });
  play.Expect(Config::MyControl->MyVehicle->Id == static_cast<int>(Car::FordCrown),
              "the last unlocked choice to be driven");
  // Of the 2000 coins, 1500 went on the Ford Crown. The convertible was unlocked by a video and
  // cost none.
  play.Expect(GetInt("coins") == 500 && GetInt("vehicle-102") == 1 && GetInt("vehicle-111") == 0,
              "what was paid for to be owned");
});

/// The game was first started a day and an hour ago, so a vehicle that waits a day is the player's on sight.
const Scenario aDayLater("flow/a_day_later", 200, [](Play& play) {
  StoreFirstLaunchAgo(25 * 3600);
  EnterWorld(play);
  SpawnOne& spot = StandByTheFreeCar(play);
  OpenChooser(play, spot);
  Pick(play, Car::Rock);
  play.Wait(0.5f);
  play.Expect(!play.FindWidget("Lock/Buy") && !play.Shows("等待时间"), "no lock on it");
  play.Tap("Selection/Go");
  play.Until("the officer to be aboard", [] { return static_cast<bool>(Config::MyControl->MyVehicle); });
  // The key is stored although nothing was bought.
  play.Expect(Config::MyControl->MyVehicle->Id == static_cast<int>(Car::Rock) &&
                  GetInt(VehicleKey(static_cast<int>(Car::Rock))) == 1,
              "the waited-for car to be driven and owned");
});

/// A video left unfinished at the vehicle chooser counts for nothing there, and the next video, in the shop, pays only
/// the shop.
const Scenario videos("flow/one_video_one_reward", 200, [](Play& play) {
  EnterWorld(play);
  SpawnOne& spot = StandByTheFreeCar(play);
  OpenChooser(play, spot);
  Pick(play, Car::Cabriolet);
  WatchVideo(play, "Lock/Watch", false);
  play.Press(Key::Escape);
  // The shop's button belongs to the controls on foot, which return once the chooser has closed.
  play.Until("the officer's controls", [] { return Config::IsPlayingOrReady(); });
  // Taken just before the shop, so the difference measured below is the shop's payment.
  const int coins = Config::COINS;
  play.Tap("Shop");
  WatchVideo(play, "Watch");
  play.Tap("Shop/Close");
  const std::string counter = Format("ads-vehicle-{}", static_cast<int>(Car::Cabriolet));
  play.Expect(Config::COINS == coins + 1000 && GetInt(counter) == 0 &&
                  GetInt(VehicleKey(static_cast<int>(Car::Cabriolet))) == 0,
              "the shop's video to pay the shop alone");
});

// Plays nothing: it goes through the game's data to show that each vehicle and weapon can be had
// and that the totals shown to the player are right.
const Scenario economy("flow/everything_attainable", 60, [](Play& play) {
  EnterWorld(play);
  using Rule = Config::UnlockTypeEnum;
  int countable = 0, freeWeapons = 0;
  for (const Ref<VehicleOne>& vehicle : Config::MyVehicleManager->Object().GetAllInChildren<VehicleOne>()) {
    // Whole hundreds are the vehicles that need no key.
    if (vehicle->GetID() % 100 == 0) continue;
    const Rule rule = vehicle->UnlockType;
    // A vehicle must have a rule that a player can fulfil, and may not ask for more stars than the
    // island holds.
    play.Expect(rule != Rule::PreUnlocked && rule != Rule::ShootingScore &&
                    (rule != Rule::Star || vehicle->UnlockValue <= Config::NbStars),
                vehicle->Name + " to be able to earn its key");
    const Ref<VehicleOneAirplane> plane = vehicle.As<VehicleOneAirplane>();
    // Counts a vehicle once if at least one spot would offer it. Aircraft go by airfields that
    // match on water or land, other vehicles by the hundreds of their number: 102 and 111 both
    // give 1 and so belong together. A spot's own vehicle is not counted as an offer there.
    countable += std::ranges::any_of(Config::MyAirplaneMaps->AllSpawn, [&](Ref<SpawnOne> spot) {
      const Ref<AirplaneSpawnOne> airfield = spot.As<AirplaneSpawnOne>();
      const bool lists = plane ? airfield && airfield->IsWaterMission == plane->isWater
                               : spot->GetVehicleID() / 100 == vehicle->GetID() / 100;
      return lists && spot->GetVehicleID() != vehicle->GetID();
    });
  }
  for (const Ref<GunOne>& gun : Config::MyGunsManager->AllGuns) {
    if (gun->TypeUI == Config::WeaponTypeUIEnum::None || gun->UnlockType != Rule::PreUnlocked) continue;
    // Holds for a new player, whose equipment is still the issued one.
    play.Expect(std::ranges::count(Config::MyGunsManager->CurrentEquipment, gun->Id) == 1,
                "only the issued weapons to be free");
    ++freeWeapons;
  }
  // The two free weapons and the 18 to unlock make the 20 that the menu counts.
  play.Expect(countable == 56 && freeWeapons == 2, "56 vehicles and 18 weapons to unlock");
});

const Scenario weapons("shots/weapons", 200, [](Play& play) {
  // Shows up below as 70 of the 200 points that one rifle asks for.
  SetInt("shootingtrainng-bestscore", 70);
  EnterWorld(play);
  EnterHeadquarters(play);
  const GunsManager& guns = *Config::MyGunsManager;
  play.Tap("Weapons");
  See(play, "Pick the second pistol", "weapons_first_visit");
  Pick(play, Weapon::Colt);
  See(play, "Buy it with", "weapons_locked");
  play.Tap("Lock/Buy");
  // From here the picks go to the second slot. The Colt is already in the first and must be
  // refused, so the Deagle takes its place.
  play.Tap("Slot2");
  Pick(play, Weapon::Colt);
  See(play, "Already in the other slot");
  Pick(play, Weapon::Deagle);
  play.Tap("Colour/Next");
  play.Tap("Lock/Buy");
  play.Wait(4);
  play.Shot("weapons");
  play.Tap("Save");

  play.Tap("Weapons");
  // This second visit changes a colour and picks two weapons but ends with the back key. Nothing
  // of it may last: the Deagle has to come back in colour 1, one step on from its first, as saved
  // above.
  play.Tap("Colour/Next");
  Pick(play, Weapon::Awp);
  See(play, "70 / 200", "weapons_score");
  Pick(play, Weapon::Negev);
  play.Press(Key::Escape);
  play.Wait(2.5f);
  play.Expect(guns.CurrentWeapon->Id == Weapon::Deagle && guns.CurrentWeapon->CurrentColor == 1,
              "the slot's weapon in hand, in its own colour");
  play.Restart();
  PressPlay(play);
  // Asks for the manager again instead of using `guns`, which refers to the world before the
  // restart.
  play.Expect(Config::MyGunsManager->CurrentEquipment == std::array{Weapon::Colt, Weapon::Deagle},
              "the loadout to be kept");
  // The gift of 5000 less the two prices leaves 2000.
  play.Expect(Config::COINS == 5000 - 2000 - 1000, "one gift and two purchases");
});

/// Buys a weapon after its category has left the list, and taps the button again: one payment, one weapon.
const Scenario buyAfterBrowsing("flow/buy_after_browsing", 200, [](Play& play) {
  EnterWorld(play);
  EnterHeadquarters(play);
  play.Tap("Weapons");
  // The weapon stays selected when the next line turns to another category, so the purchase has to
  // work without its list entry.
  Pick(play, Weapon::Remington);
  play.Tap("Category/Next");
  const int coins = Config::COINS;
  play.Tap("Lock/Buy");
  play.Wait(0.5f);
  // The button may already have gone, which is fine; if it is still there, a second tap must not
  // charge another 3000.
  if (const Ref<Node> again = play.FindWidget("Lock/Buy")) play.Tap(again);
  play.Wait(2);
  play.Expect(Config::COINS == coins - 3000 && GetInt("gun-Remington") == 1, "the weapon to be paid for once");
  play.Tap("Save");
});

const Scenario outfit("shots/outfit", 200, [](Play& play) {
  SetInt("coins", 1000);
  EnterWorld(play);
  EnterHeadquarters(play);
  // Tells whether the officer has that body on. Number 0 is the top he starts with, and two steps
  // on is number 2.
  const auto wears = [](int body) { return AvatarManager::MyAvatarCharacter->BodyAll[body]->IsActiveSelf(); };
  const auto chooseThirdTop = [&] {
    play.Tap("Outfit");
    play.Tap("Top/Next");
    play.Tap("Top/Next");
    See(play, "Locked items are not saved", "outfit_locked");
  };
  chooseThirdTop();
  play.Press(Key::Escape);
  play.Expect(wears(0), "the back key to take locked clothes off");
  chooseThirdTop();
  // Saving has to drop a locked top just as the back key does.
  play.Tap("Save");
  play.Expect(wears(0), "locked clothes not to be saved");

  play.Tap("Outfit");
  play.Tap("Female");
  // The top is stepped twice to reach the third one, which is locked and takes all 1000 coins.
  for (const char* control : {"Hair", "HairColour", "Skin", "Cap", "Glasses", "Trousers", "Top", "Top"})
    play.Tap(Format("{}/Next", control));
  play.Tap("Lock/Buy");
  play.Wait(4);
  play.Shot("outfit");
  // A copy, taken before saving, so that it can be compared with what the restarted game loads.
  const AvatarSetting chosen = AvatarManager::MyAvatarUI->DraftAvatar;
  play.Tap("Save");
  play.Restart();
  See(play, "Play", "menu_own_outfit");
  play.Expect(!AvatarManager::Instance->Male && AvatarManager::Instance->MyCurrrentAvatar() == chosen && wears(2) &&
                  Config::COINS == 0,
              "the outfit to be kept");
});

const Scenario wardrobe("flow/outfit_rules", 400, [](Play& play) {
  EnterWorld(play);
  EnterHeadquarters(play);
  // The rules that the authored wardrobe has no use for are the unit tests' to try.
  play.Tap("Outfit");
  // The fixed seed repeats the same order of taps in each run, so a failure can be reproduced from
  // the number of changes it reports.
  Dice dice(3);
  const std::array controls = {"Top/Next", "Top/Next",     "Top/Previous", "Hair/Next",
                               "Cap/Next", "Cap/Previous", "Skin/Next",    "Trousers/Next"};
  for (const char* gender : {"Male", "Female"}) {
    play.Tap(gender);
    for (int turn = 0; turn < 300; ++turn) {
      // A control that is not on show at the moment is skipped, but the outfit is checked all the
      // same.
      if (const Ref<Node> button = play.FindWidget(dice.Pick(controls))) play.Tap(button);
      play.Expect(AvatarManager::MyAvatarUI->ShowsDraftWithinRules(),
                  Format("a compatible outfit after {} changes", turn + 1));
    }
  }
});

const Scenario board("shots/mission_board", 120, [](Play& play) {
  // With the first chapter's four missions and 2.1 done, the board has to open at 2.2.
  for (const int id : {11, 12, 13, 14, 21}) SetInt(Format("mission_{}", id), 3);
  EnterWorld(play);
  EnterHeadquarters(play);
  play.Tap("Missions");
  See(play, "M2.2", "mission_board");
  play.Tap("Board/Next");
  See(play, "M7.1", "mission_board_side_missions");
  // Back to the page with the chapters, where the header of the second one selects its first
  // mission.
  play.Tap("Board/Previous");
  play.Tap("Chapter2/Header");
  See(play, "M2.1");
  play.Tap("Board/Go");
  play.Wait(3);
  // Counted from 0, the first chapter's missions are 0 to 3, so 4 is mission 2.1, which was done
  // before and can be played again.
  const Vec3 start = Config::MyAirplaneMaps->AllMissions[4]->mySpawn->SpawnCharacter->Position();
  play.Expect(Distance(Config::MyCharacter->Object().Position(), start) < 2, "the officer to stand at that mission");
  play.Shot("mission_marker");
});

}  // namespace
}  // namespace playtest
