/*
 * Rewards the player once for touching a hidden star. StarsOne marks itself found and reports to
 * its parent StarsMain, which raises the counts and the rank, saves them, and then spawns the
 * effects and refreshes the HUD. The popup reads its count from the preferences, so storing must
 * come before spawning.
 */
#include "game/core/ranks/hidden_stars.h"

#include "engine/physics/collider.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "game/core/airplane_maps.h"
#include "game/core/hud/next_mission.h"
#include "game/core/manage_dialog.h"
#include "game/core/progress.h"
#include "game/core/ranks/rank_badge_ui.h"
#include "game/core/ranks/rank_manager.h"
#include "game/core/utils.h"

namespace game {
namespace {

// IDs must be unique and stay fixed: two stars with one ID would share a single found mark.
std::string KeyOf(const StarsOne& star) { return Format("star-{}", star.ID); }

void AddAndStore(int& value, int amount, const char* key) {
  value = Progress::SaturatedSum(value, amount);
  Preferences::SetInt(key, value);
}

}  // namespace

void StarsOne::OnCreate() {
  myStars = Object().Parent()->Get<StarsMain>();
  Available = Preferences::GetInt(KeyOf(*this)) == 0;
  if (!Available) Object().SetActive(false);
}

void StarsOne::OnTriggerEnter(const Collider& other) {
  if (!Available || !IsPlayerLayer(other.Layer())) return;
  // Cleared before anything is paid, so another touch earns nothing and ActiveAllStars does not
  // bring the star back.
  Available = false;
  Preferences::SetInt(KeyOf(*this), 1);
  myStars->GetOneMore(Object().Position());
  Object().SetActive(false);
}

void FindBonus::OnCreate() {
  Object().Destroy(8);
  txtText2->Text = Format("猎人星星\n{} / {}", Preferences::GetInt("findstars"), Config::NbHiddenStars);
  StartRoutine(
      Utils::TextFromTo(0, RankManager::STARHIDE_RANK, txtTextRank, "<color=white>职位</color>\n+", false, 0.6f, 0.5f));
}

void StarsMain::OnCreate() {
  allStars = Object().GetAllInChildren<StarsOne>();
  findStars = Preferences::GetInt("findstars");
}

void StarsMain::ActiveAllStars(bool yes) {
  for (const Ref<StarsOne>& star : allStars) star->Object().SetActive(yes && star->Available);
  Object().SetActive(yes);
}

void StarsMain::GetOneMore(Vec3 pos) {
  AddAndStore(findStars, 1, "findstars");
  AddAndStore(Config::STARS, 1, "stars");
  AddAndStore(Config::RANK, RankManager::STARHIDE_RANK, "rank");
  // Compares the rank just raised, so it must follow the addition.
  RankManager::CheckHighRank();
  // CheckHighRank saves only when the highest rank is reached; this call covers the other cases,
  // and the star's own mark too.
  Preferences::Save();

  Spawn(balloonExplode, pos + Vec3::Up * 0.5f, Object().Rotation()).SetLocalScale(Object().LocalScale() * 0.3f);
  Spawn(FindBonusUi);
  CallAfter(0.6f, &StarsMain::LaunchCoinAnim);
  ManageDialog& dialog = *Config::MyManageDialog;
  dialog.RefreshCoinUI();
  // The badge may be absent, and the reward is still paid.
  if (Config::MyAirplaneMaps->myBadgeUI) Config::MyAirplaneMaps->myBadgeUI->Refresh();
  if (dialog.MyNextMission->Mode == NextMission::HiddenStar) dialog.MyNextMission->RefreshMission();
}

void StarsMain::LaunchCoinAnim() { Spawn(goAddCoins, Config::MyManageDialog->CanvasIngame); }

}  // namespace game
