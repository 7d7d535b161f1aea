/*
 * Keeps the steps that both result screens run: change the rank, reveal its display, count the
 * points and stop it all on leaving. ChangeRank has to come first, since it hides the nodes that
 * later calls show and sets the tiers that ShowNewPalier relies on.
 */
#include "game/core/results/result_gui.h"

#include "engine/audio/sound.h"
#include "engine/storage/preferences.h"
#include "game/core/mission_one.h"
#include "game/core/police/police_mission_manager.h"
#include "game/core/ranks/rank_manager.h"
#include "game/core/scene_flow.h"
#include "game/core/utils.h"
#include "game/services/ads/admob_manager.h"

namespace game {

void ResultGui::OnClickMenu() {
  PlayClick();
  StopAnimations();
  LeaveFor(MenuScene);
}

void ResultGui::ChangeRank(int points) {
  // Read before Config::RANK is overwritten, or the old tier would be lost.
  LastPalier = RankManager::GetPalierFromRank(Config::RANK);
  NewPalier = RankManager::GetPalierFromRank(points);
  haveNewrank = LastPalier != NewPalier;
  Config::RANK = points;
  Preferences::SetInt("rank", points);
  Config::MyRankManager->ShowTier(LastPalier, *imgCurrentRank, txtCurrentRank);
  goRank->SetActive(false);
  goWonRank->SetActive(false);
}

void ResultGui::CountRankPoints(int points, const char* prefix) {
  StartRoutine(Utils::TextFromTo(0, points, expWonRank, prefix, false, 1, 0.5f));
  audioIncrement->PlayDelayed(0.5f);
  goWonRank->SetActive(true);
}

void ResultGui::CurrentRank() { goRank->SetActive(true); }

void ResultGui::ShowNewPalier() {
  Config::MyRankManager->ShowTier(NewPalier, *imgCurrentRank, txtCurrentRank);
  StartRoutine(Utils::DesactiveThenActive(goRank));
}

std::string ResultGui::RunName() const {
  if (CurrentMission) return Format("mission_{}", CurrentMission->Id);
  return Format("phonemission_{}", CurrentMissionPolice ? CurrentMissionPolice->Id : 0);
}

void ResultGui::StopAnimations() {
  StopAllRoutines();
  CancelAllCalls();
  audioIncrement->Stop();
}

void ResultGui::ShowInt() {
  const auto ads = AdMob_Manager::instance;
  if (!ads) return;
  // An ad that is due but not ready returns without counting, so it stays due for the next result.
  // With a PubHz of 3, counts 0, 3 and 6 are due. PubHz must not be zero.
  if (Config::nbMissionJouer % Config::PubHz == 0) {
    if (!ads->intIsReady[0]) return;
    ads->ShowInterstitialAd(true, 0);
  }
  ++Config::nbMissionJouer;
}

}  // namespace game
