#pragma once

#include <functional>

#include "game/menus/unlocks/unlock_rule.h"

namespace game {

/// What the four choosers share: the lock panel, its countdown, the purchase and the rewarded video.
class UnlockScreen : public Component {
 public:
  Ref<Frame> UnlockPannel;
  Ref<Label> UnlockLineKey, UnlockLineValue;
  Ref<Label> UnlockLineItemName;  // may be absent
  Ref<Picture> UnlockImg;
  Ref<Node> UnlockCashBT, UnlockAdsBT;
  Sprite imgStar, imgCash, imgAds, imgTime, imgShooting;
  Ref<Label> txtCashMenu, txtStarMenu, txtShootingScore;  // the last two may be absent

  virtual void OnClickUnlockCash();
  virtual void OnClickAdsRewxard();

  void RefreshUICoinsDefault();
  const Sprite& IconOf(Config::UnlockTypeEnum rule) const;

 protected:
  /// Shows the item's lock, or hides the panel and returns true. `again` selects the item anew after a purchase or a
  /// video. An item that has just been earned gets its key.
  bool Evaluate(const Unlockable& item, std::function<void()> again);
  void HideLock();
  /// Call it once a frame.
  void RunCountdown();

  virtual std::string SuccessText(const Unlockable& item) const;
  virtual void Announce(const std::string& text) const;
  virtual void PlaySuccess() const;
  virtual void OnCoinsLacking();
  virtual void OnPurchase() {}

 private:
  struct Offer {
    Unlockable item;
    std::function<void()> again;
  };

  void ShowRule(const Unlockable& item);
  void CallbackRewardFinish(const Offer& watched);

  std::optional<Offer> offer;  // the locked item on the panel
  RoutineHandle counter;
  bool CalculUnlockTime = false;
  double TimeLeft = 0;  // seconds
  float tmpCountSec = 0;
};

/// A list entry with the badge that tells what its item costs.
class UnlockEntry : public Component {
 public:
  Ref<Label> Name, UnlockText;
  Ref<Picture> UnlockImg;
  Ref<Node> UnlockCanvas;
  Ref<Node> SelectSprite;  // its frame, while it is selected

 protected:
  void ShowBadge(const Unlockable& item, const UnlockScreen& screen);
};

/// Changes ASCII letters only.
std::string UpperCase(std::string_view text);

/// An index that steps round a list of `count`.
constexpr int Wrapped(int index, int count) { return count > 0 ? (index % count + count) % count : 0; }

/// Counts the coin balance on from `start`, at 0.6 of the way a second.
Routine GoCoins(Ref<Label> text, int start, int goal, bool inRealTime);

}  // namespace game
