#pragma once

#include <string>
#include <vector>

#include "game/core/config.h"

namespace game {

/// A tier's gift: one or two unlocks, named by their preference keys.
class GiftUI : public Component {
 public:
  std::string UnlockID, UnlockID2;
  Ref<Node> GiftOKGO, GiftKOGO;

  bool IsGiven() const;
  /// Grants its unlocks.
  void Give();
  void SetGiven(bool yes);

 private:
  void OnEnable() override { SetGiven(IsGiven()); }
};

/// One tier on the rank screen.
class RankOne : public Component {
 public:
  int Level = 0;
  Ref<Animator> BadgeAnim;
  Ref<Node> HighestRankGO, CurrentRankGO;
  Ref<GiftUI> GiftGO;
};

/// The rank screen. Its bar runs from the rank it last showed, and hands over the gift of each tier that it passes.
class RankUI : public Component {
 public:
  float SpeedShowFill = 0.5f;
  Ref<Node> ContentScroll, SelectSprite, SelectGiftSprite;
  Ref<Picture> FillProgress;
  Ref<Frame> FIllProgressAnim;  // follows the bar's end
  Curve FillCurve;              // tiers to the bar's fill
  Curve ContentScrollCurve;     // the fill to the strip's scroll, 0 to 1
  Ref<Label> txtStarsMenu, txtCashMenu;
  Event<> OnCloseCallback;

  void OnClickClose();

 private:
  void OnCreate() override;
  void OnEnable() override;
  Routine Show();
  void SetRank(int palier, int highpalier, float points, bool newrank, bool gift);

  std::vector<Ref<RankOne>> AllRankUI;
};

}  // namespace game
