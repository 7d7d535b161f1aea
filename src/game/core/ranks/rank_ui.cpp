/*
 * Runs the rank bar from the rank last shown to the present one and gives out tier gifts on the
 * way. Show moves the points a step per frame and passes them to SetRank, which redraws the bar
 * each time but updates rows, markers and gifts only on a change of tier. The rank shown is stored
 * after the bar arrives, so a run cut short begins again from the old rank, while gifts already
 * given stay given.
 */
#include "game/core/ranks/rank_ui.h"

#include "engine/animation/animator.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "game/core/progress.h"
#include "game/core/ranks/rank_manager.h"
#include "game/core/utils.h"
#include "game/player/control_manager.h"

namespace game {
namespace {

constexpr float StripTravel = 1130;  // by which the strip is wider than its window
constexpr int TopOfTheBar = RankManager::PALIER_RANK * RankManager::NB_RANK;

void AlignWith(Node& marker, const Node& target) { marker.SetPosition(marker.Position().WithX(target.Position().x)); }

}  // namespace

bool GiftUI::IsGiven() const { return Preferences::GetInt("gift-" + UnlockID) != 0; }

void GiftUI::Give() {
  // The unlocks are written first, so the save in SetGiven stores them together with the gift's
  // mark.
  Preferences::SetInt(UnlockID, 1);
  if (!UnlockID2.empty()) Preferences::SetInt(UnlockID2, 1);
  SetGiven(true);
}

void GiftUI::SetGiven(bool yes) {
  GiftOKGO->SetActive(yes);
  GiftKOGO->SetActive(!yes);
  Object().Get<Picture>()->Tint = yes ? Color::Hex(0x89FA3C) : Color::White;
  // When a gift already given is merely displayed again, nothing is written.
  if (!yes || IsGiven()) return;
  Preferences::SetInt("gift-" + UnlockID, 1);
  Preferences::Save();
}

void RankUI::OnCreate() { AllRankUI = Object().GetAllInChildren<RankOne>(); }

void RankUI::OnEnable() {
  // Drops earlier listeners, so a caller must subscribe after the screen is enabled.
  OnCloseCallback.Clear();
  PlayClick();
  Config::MyControl->TutoRank->SetActive(false);
  Config::MyControl->TutoClickMain2->SetActive(false);
  SelectGiftSprite->SetActive(false);
  txtStarsMenu->Text = Progress::StarsText();
  txtCashMenu->Text = Progress::CoinsText();
  StartRoutine(Show());
}

void RankUI::OnClickClose() {
  PlayClick();
  OnCloseCallback.Raise();
}

Routine RankUI::Show() {
  co_await NextFrame();
  const int highest = RankManager::GetPalierFromRank(Config::HIGHESTRANK);
  const int lastShown = Preferences::GetInt("lastrankshow");
  const float goal = ClampInt(Config::RANK, 0, TopOfTheBar);
  float points = ClampInt(lastShown, 0, TopOfTheBar);
  // The -1 matches no tier, so the first pass draws the rows even if the bar has nowhere to go.
  for (int shownTier = -1;;) {
    // At speed 0.5 a pass adds 1000 points, half a tier, times the default step. MoveTowards stops
    // exactly on the goal, which lets the equality test below end the loop; the speed must be
    // above zero.
    points = MoveTowards(points, goal, SpeedShowFill * Clock::DefaultStep * RankManager::PALIER_RANK);
    const int tier = RankManager::GetPalierFromRank(FloorToInt(points));
    // Gifts are enabled when the rank differs from the one last shown, and this includes the gift
    // of the starting tier.
    SetRank(tier, highest, points, tier != shownTier, lastShown != Config::RANK);
    shownTier = tier;
    if (points == goal) break;
    co_await NextFrame();
  }
  Preferences::SetInt("lastrankshow", Config::RANK);
  Preferences::Save();
}

void RankUI::SetRank(int palier, int highpalier, float points, bool newrank, bool gift) {
  // The curve takes tiers, so 3000 points are looked up at 1.5.
  const float fill = FillCurve.Evaluate(points / RankManager::PALIER_RANK);
  FillProgress->FillAmount = fill;
  // Both anchors share one x, which keeps the frame at the bar's end.
  FIllProgressAnim->SetAnchors({fill, FIllProgressAnim->AnchorMin().y}, {fill, FIllProgressAnim->AnchorMax().y})
      .SetOffset({});
  ContentScroll->Get<Frame>()->SetOffset({-ContentScrollCurve.Evaluate(fill) * StripTravel, 0});
  if (!newrank) return;

  for (const Ref<RankOne>& row : AllRankUI) {
    row->CurrentRankGO->SetActive(row->Level == palier);
    row->BadgeAnim->SetEnabled(row->Level == palier);
    // The highest mark gives way to the current one when both fall on the same tier.
    row->HighestRankGO->SetActive(row->Level == highpalier && row->Level != palier);
  }
  // Rows are found by position here but by Level above, so the children must stand in tier order.
  const RankOne& row = *AllRankUI[palier];
  AlignWith(*SelectSprite, row.Object());
  StartRoutine(Utils::DesactiveThenActive(SelectSprite));

  if (!gift || !row.GiftGO || row.GiftGO->IsGiven()) return;
  row.GiftGO->Give();
  AlignWith(*SelectGiftSprite, row.GiftGO->Object());
  StartRoutine(Utils::DesactiveThenActive(SelectGiftSprite));
}

}  // namespace game
