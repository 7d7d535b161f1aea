/*
 * Builds the rank screen: a wide strip, scrolled sideways, with one column for each tier, and a
 * progress bar running across all of them. BuildRankScreen makes the dialog, puts RankUI on it,
 * and then calls AddTier for each tier, which adds a gift box where GiftOfTier has one. Names and
 * pictures of gifts are looked up among the vehicles and guns under `scene`, so those must be in
 * place before this runs.
 */
#include "content/catalogues/economy.h"
#include "content/screens/furniture.h"
#include "content/screens/screens.h"
#include "engine/animation/animator.h"
#include "game/combat/weapons/gun.h"
#include "game/core/manage_dialog.h"
#include "game/core/ranks/rank_ui.h"
#include "game/menus/unlocks/unlock_rule.h"
#include "game/vehicles/vehicle_manager.h"

namespace content {
namespace {

// The strip is 2290 wide in a 1160 window, which leaves 1130 to scroll. Columns share the strip
// evenly, so more tiers make narrower columns.
constexpr float WindowWidth = 1160, StripWidth = WindowWidth + 1130;
constexpr float ColumnWidth = StripWidth / RankManager::NB_RANK;

/// The name and picture of whatever that key unlocks.
std::pair<std::string, Sprite> ItemOfKey(const Node& scene, const std::string& key) {
  // Vehicles are tried before guns and the first match wins. A key that fits neither gives an
  // empty name and picture.
  for (const Ref<VehicleOne>& vehicle : scene.GetAllInChildren<VehicleOne>()) {
    if (VehicleKey(vehicle->GetID()) == key) return {vehicle->Name, vehicle->Screenshot};
  }
  for (const Ref<GunOne>& gun : scene.GetAllInChildren<GunOne>()) {
    if (WeaponKey(gun->Id) == key) return {gun->Name, gun->Screenshot};
  }
  return {};
}

GiftUI& AddGift(const Node& scene, Node& column, const RankGift& given) {
  Node& box = AddPicture(column, "Gift", Band(332, 138, 14), Sprite::RoundedBox(theme::Radius, 2)).Object();
  auto& gift = box.Add<GiftUI>();
  gift.UnlockID = given.Key;
  gift.UnlockID2 = given.SecondKey;
  const auto [name, picture] = ItemOfKey(scene, given.Key);
  AddPanel(box, "Well", Inset(4), Color::Hex(0x4A6694, 0.75f), 11);
  AddPicture(box, "Item", Inset(8, 38, 8, 8), picture).KeepAspect = true;
  // Only the first key is named; a second one shows as " +1". The box is 138 tall, so a top inset
  // of 100 leaves the name 6 to 38 from the bottom, right where the picture begins.
  AddLabel(box, "Name", Inset(6, 6, 6, 100), given.SecondKey.empty() ? name : name + " +1", {.Size = 17});
  const Slot corner = RightBox(-9, -9, 38, 38);
  gift.GiftOKGO = AddPicture(box, "Given", corner, RoundFace("check", theme::Good)).Object();
  gift.GiftKOGO = AddPicture(box, "Wrapped", corner, RoundFace("redeem", Color::Hex(0xF28A24))).Object();
  return gift;
}

Node& AddTag(Node& column, const char* name, const char* text, Color tint) {
  Node& tag = AddPanel(column, name, Band(14, 30, 26), tint, 10).Object().SetActive(false);
  AddLabel(tag, "Label", Inset(2), text, {.Size = 17, .Tint = theme::Night, .Bold = true});
  return tag;
}

void AddTier(const Node& scene, Node& strip, int tier) {
  Node& column = AddGroup(strip, "Tier", Box(tier * ColumnWidth, 0, ColumnWidth, 490));
  // Moving the pivot to the middle needs half a column more offset to keep the column in place:
  // tier 2 goes from 2 to 2.5 column widths.
  column.Get<Frame>()->SetPivot({0.5f, 1}).SetOffset({(tier + 0.5f) * ColumnWidth, 0});
  auto& row = column.Add<RankOne>();
  row.Level = tier;
  row.CurrentRankGO = AddTag(column, "Current", "当前 Current", theme::Gold);
  row.HighestRankGO = AddTag(column, "Highest", "最高 Best", theme::Muted);
  row.BadgeAnim =
      Throbbing(AddPicture(column, "Badge", Centred({136, 136}, {0, 122}), emblems::Ranks()[tier].img).Object())
          .Get<Animator>();
  // The badge keeps still until its animator is enabled through BadgeAnim.
  row.BadgeAnim->SetEnabled(false);
  AddLabel(column, "Name", Band(194, 34, 6), emblems::Ranks()[tier].name, {.Size = 20, .Bold = true});
  AddLabel(column, "Points", Band(228, 26), std::to_string(tier * RankManager::PALIER_RANK),
           {.Size = 18, .Tint = theme::Muted});
  AddPanel(column, "Notch", At(Align::Top, {0, -262}, {4, 46}), theme::Muted, 0);
  if (const auto gift = GiftOfTier(tier)) row.GiftGO = AddGift(scene, column, *gift);
}

}  // namespace

void BuildRankScreen(Node& scene, ManageDialog& dialog) {
  Node& card = AddDialog(AddCanvas(*dialog.CanvasUI, "RankCanvas", ShopOrder).Object(), "Ranks",
                         {WindowWidth + 48, 600}, {"职位 Ranks", "military_tech"});
  dialog.CanvasRank = card.Parent();
  auto& ranks = dialog.CanvasRank->Add<RankUI>();
  const Wallet wallet = AddWallet(card, RightBox(88, 13, WalletSize.x, WalletSize.y));
  ranks.txtStarsMenu = wallet.Stars;
  ranks.txtCashMenu = wallet.Coins;
  AddCloseButton(card).Clicked.Subscribe(ranks, &RankUI::OnClickClose);

  Node& strip =
      AddScrollList(card, "List", Box(24, 88, WindowWidth, 490), true).Content->SetSize({StripWidth, 490}).Object();
  ranks.ContentScroll = strip;
  ranks.SelectSprite =
      Appearing(AddPanel(strip, "Selection", Centred({ColumnWidth - 6, 484}), theme::Accent.WithAlpha(0.25f)).Object())
          .SetActive(false);
  ranks.SelectGiftSprite = Appearing(
      AddPicture(strip, "NewGift", Centred({260, 260}, {0, -156}), emblems::Rays(), theme::Gold).Object(), 0.1f, 0.5f);
  for (int tier = 0; tier < RankManager::NB_RANK; ++tier) AddTier(scene, strip, tier);

  ranks.FillProgress = AddBar(strip, "Progress", Band(274, 22), theme::Gold);
  ranks.FIllProgressAnim =
      AddPicture(ranks.FillProgress->Object(), "Head", Centred({30, 30}), Sprite::Disc()).Object().Get<Frame>();
  // A tier begins under its badge.
  constexpr float Half = 0.5f / RankManager::NB_RANK;
  // Each whole tier lands on the middle of its column. With ten tiers, 0 gives 0.05, 3 gives 0.35
  // and 9 gives 0.95; the last step to 10 covers just the remaining half column.
  ranks.FillCurve = Curve::Linear({{0, Half}, {RankManager::NB_RANK - 1, 1 - Half}, {RankManager::NB_RANK, 1}});
  // Read as a share of the strip, 0.25 is x = 572, about half the window, so scrolling starts once
  // that point passes the window's middle and ends at 0.75, when the strip has run out.
  ranks.ContentScrollCurve = Curve::Linear({{0.25f, 0}, {0.75f, 1}});
}

}  // namespace content
