/*
 * Fills the main menu's labels with coins, stars, rank and a completion percentage, worked out
 * afresh from Progress, Config and Preferences on each RefreshUIMenu. Vehicles, weapons and
 * officers are counted by looking up one stored key per id. Rank, missions, stars, vehicles,
 * officers and guns each give a share from 0 to 1, and the completion is their mean.
 */
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "game/core/progress.h"
#include "game/menus/menu46.h"
#include "game/menus/selvarn_menu.h"
#include "game/menus/unlocks/unlock_rule.h"

// How much of the game the player has done, as the main menu shows it.
namespace game {
namespace {

constexpr int VehicleCount = 56, OfficerCount = 8, WeaponCount = 20;
constexpr int FreeWeapons = 2;  // they never get a key

/// Over the ids from `first` to `last`.
template <class Id, class KeyOf>
int CountOwned(Id first, Id last, KeyOf keyOf) {
  // Both ends count. A key that holds anything but 1 is not owned.
  int owned = 0;
  for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id)
    owned += Preferences::GetInt(keyOf(id)) == 1;
  return owned;
}

int VehiclesOwned() {
  return CountOwned(Config::AircraftEnum::Default, Config::AircraftEnum::F14, VehicleKey) +
         CountOwned(Config::CarEnum::Default, Config::CarEnum::Dodge, VehicleKey) +
         CountOwned(Config::HeliEnum::Default, Config::HeliEnum::V22Osprey, VehicleKey) +
         CountOwned(Config::BoatEnum::Default, Config::BoatEnum::OffshorePro, VehicleKey);
}

int WeaponsOwned() {
  using Weapon = Config::WeaponEnum;
  // The free ones are added by hand, so with no keys stored this gives 2 of 20.
  return FreeWeapons +
         CountOwned(Weapon::Glock, Weapon::CarlGustav, [](int id) { return WeaponKey(static_cast<Weapon>(id)); });
}

}  // namespace

void Menu46::RefreshUIMenu() {
  const int missions =
      std::ranges::count_if(mySelvarnMenu->AllMissionsId, [](int id) { return Progress::MissionStars(id) > 0; });
  // Counts from 0 and indexes AllRank, which needs an entry for each tier.
  const int tier = RankManager::GetPalierFromRank(Config::RANK);
  const int lastTier = RankManager::NB_RANK - 1;

  txtCashMenu->Text = txtCash->Text = Progress::CoinsText();
  txtStarsMenu->Text = txtStars->Text = Progress::StarsText();
  txtShootingScore->Text = std::to_string(Progress::BestShootingScore());
  imgRank->Image = AllRank[tier].img;
  txtRank->Text = AllRank[tier].name;
  txtStatRank->Text = Format("{} / {}", tier + 1, RankManager::NB_RANK);
  Objective->SetActive(tier < lastTier);
  Congrats->SetActive(tier == lastTier);

  // The lowest tier gives 0 here, although its label reads 1, and the top one gives 1.
  float shares = static_cast<float>(tier) / lastTier;
  const auto tally = [&](Label& label, const char* title, int count, int total) {
    label.Text = Format("{}：<color=orange>{} / {}</color>", title, count, total);
    // 60 of 56 would show as such but add no more than 1. A total must not be 0.
    shares += Clamp01(static_cast<float>(count) / total);  // a stored count may be anything
  };
  tally(*txtStatMission, "任务", missions, Config::NbMission);
  tally(*txtStatStars, "星星", Config::STARS, Config::NbStars);
  tally(*txtStatVehicles, "车辆", VehiclesOwned(), VehicleCount);
  tally(*txtStatOfficers, "职位", CountOwned(0, OfficerCount - 1, OfficerKey), OfficerCount);
  tally(*txtStatGuns, "枪", WeaponsOwned(), WeaponCount);
  // The rank and the five tallies weigh the same, so another tally means another divisor. With 2
  // guns of 20 and nothing else, 0.1 / 6 gives about 1.7%.
  const float completion = shares / 6;
  txtStatComptleted->Text = Format("游戏完成：<color=lime>{}%</color>", Fixed(completion * 100));
  sliderStatComptleted->FillAmount = Clamp01(completion);

  txtMission->Text = Format("任务已完成：<color=lime> {} / {}</color>", missions, Config::NbMission);
  txtLoadingRank->Text = Format("职位：<color=orange>{}</color>", AllRank[tier].name);
  // Hidden stars are shown but take no part in the completion.
  txtBonusstars->Text =
      Format("隐藏星星：<color=orange>{} / {}</color>", Preferences::GetInt("findstars"), Config::NbHiddenStars);
}

}  // namespace game
