/*
 * Builds the game's popups: two toasts, the screen fade, the achievement page, the found-star card
 * and the roaming-coins card. They reach the game by three routes: AddToasts gives two templates
 * to a ToastManager placed in the scene, RegisterPopups files builders under string names, and the
 * last two functions return a Template to their caller. Each builder pairs a game component with
 * the labels, pictures or sounds it works on, mostly by storing them in the component's fields.
 * The toasts and both cards share ShowFor for their fading.
 */
#include "content/screens/furniture.h"
#include "content/screens/screens.h"
#include "content/sounds/common_sounds.h"
#include "engine/animation/animator.h"
#include "game/core/ranks/hidden_stars.h"
#include "game/core/toast.h"
#include "game/menus/widgets.h"
#include "game/world/lifetimes.h"

// What comes up for a moment and goes by itself.
namespace content {
namespace {

/// Fades `node`'s frame in, and out again before `seconds` are over.
void ShowFor(Node& node, float seconds, bool inRealTime) {
  node.Get<Frame>()->Opacity = 0;
  // Phase becomes the time to the nearer end, divided by a quarter second. With 3.5 seconds, phase
  // 0.04 is 0.14 s in and Ease gets 0.56; at phase 0.5 it gets 7, well past full. The lambda
  // copies `seconds` because it runs after ShowFor has returned. Only the opacity changes here, so
  // removing the node is a separate matter.
  const auto fade = [seconds](Node& shown, float phase) {
    shown.Get<Frame>()->Opacity = Ease(Min(phase, 1 - phase) * seconds / 0.25f);
  };
  node.Add<Animator>(GraphOf({.Length = seconds, .Drive = fade})).UsesRealTime = inRealTime;
}

// The builder copies `slot`, since it runs after this function has returned and its parameter is
// gone.
Template ToastAt(Slot slot) {
  return {"Toast", [slot](Node& root) {
            Node& pill = AddPanel(AsCanvas(root, ToastOrder), "Pill", slot, theme::Night).Object();
            AddPicture(pill, "Rim", Inset(), Sprite::RoundedBox(theme::Radius, 2), theme::Accent);
            ShowFor(pill, 3.5f, true);
            root.Add<Toast>().toastText = AddLabel(pill, "Text", Inset(16, 4, 16, 4), "", {.Size = 24});
          }};
}

void BuildFade(Node& root) {
  auto& fade = AsCanvas(root, FadeOrder).Add<FadeIn>();
  fade.img = AddBackdrop(root);
  fade.label = AddLabel(root, "Label", Centred({600, 90}), "", {.Size = 52, .Bold = true});
}

// Hands the burst back switched off, so it stays unseen until something activates it.
Node& AddFirework(Node& parent, Vec2 place, Color tint) {
  Node& burst = AddPicture(parent, "Firework", Centred({300, 300}, place), emblems::Rays(), tint).Object();
  return Appearing(burst, 0.05f, 0.6f).SetActive(false);
}

void BuildAchievement(Node& root) {
  // The component must exist before the buttons, as their clicks are bound to its methods.
  auto& achievement = AsCanvas(root, ShopOrder).Add<Achievement>();
  AddSound(root, sounds::WinJingle());
  AddBackdrop(root);
  achievement.Firework1 = AddFirework(root, {-400, 170}, theme::Gold);
  achievement.Firework2 = AddFirework(root, {410, 130}, theme::Accent);
  achievement.Firework3 = AddFirework(root, {-350, -170}, theme::Bad);
  Node& card =
      AddTitledCard(root, "Celebration", Centred({580, 380}), {"恭喜 Congratulations!", "celebration", theme::Good});
  AddPicture(card, "Crest", At(Align::Top, {0, -92}, {180, 180}), emblems::Crest());
  AddButton(card, "Back", At(Align::BottomLeft, {24, 24}, {256, 68}),
            {.Text = "返回 Back", .Icon = "arrow_back", .Tint = theme::Raised})
      .Clicked.Subscribe(achievement, &Achievement::RetourBT);
  AddButton(card, "Garage", At(Align::BottomRight, {-24, 24}, {256, 68}), {.Text = "车库 Garage", .Icon = "garage"})
      .Clicked.Subscribe(achievement, &Achievement::GarageBT);
}

}  // namespace

void AddToasts(Node& scene) {
  auto& toasts = scene.AddChild("ToastManager").Add<ToastManager>();
  toasts.ToastPrefab = ToastAt(At(Align::Top, {0, -14}, {490, 62}));
  toasts.ToastBottomPrefab = ToastAt(At(Align::Bottom, {0, 100}, {560, 60}));
}

void RegisterPopups() {
  Resources::Register("Fade", BuildFade);
  Resources::Register("Achievement", BuildAchievement);
}

Template FoundStarPopup() {
  return {"FoundStar", [](Node& root) {
            auto& popup = AsCanvas(root, HudOrder).Add<FindBonus>();
            AddSound(root, sounds::Unlock(), {.PlayOnEnable = true});
            // The card is 460 wide, so its centre is at 230 and a star centred at -160 sits at 70,
            // covering 24 to 116. The texts start at 140 to clear it; widen the star and they must
            // move too.
            Node& card = AddPanel(root, "Card", At(Align::Top, {0, -174}, {460, 132}), theme::Panel).Object();
            ShowFor(card, 6, false);
            AddRays(card, Centred({150, 150}, {-160, 0}), theme::Gold.WithAlpha(0.6f));
            Appearing(AddPicture(card, "Star", Centred({92, 92}, {-160, 0}), emblems::Star()).Object(), 3, 0.4f);
            popup.txtText = AddLabel(card, "Title", Box(140, 10, 306, 38), "找到星星 Star found!",
                                     {.Size = 26, .Alignment = Align::Left, .Tint = theme::Gold, .Bold = true});
            popup.txtText2 = AddLabel(card, "Count", Box(140, 52, 160, 68), "", {.Size = 23, .Alignment = Align::Left});
            popup.txtTextRank = AddLabel(card, "Rank", Box(310, 52, 130, 68), "",
                                         {.Size = 23, .Alignment = Align::Left, .Tint = theme::Good, .Bold = true});
          }};
}

Template RoamingCoinsPopup() {
  return {"RoamingCoins", [](Node& root) {
            // One constant sets both the fade and the removal, so the card has just faded out when
            // root is destroyed.
            constexpr float Seconds = 4.5f;
            // Root gets no canvas of its own, unlike the other popups, only a Frame stretched over
            // its parent.
            root.Add<Frame>().SetAnchors({0, 0}, {1, 1}).SetExtraSize({});
            root.Add<DestroyTime>().timeDestroy = Seconds;
            auto& popup = root.Add<GiveFreeflightCoins>();
            Node& card = AddPanel(root, "Card", At(Align::Top, {0, -174}, {300, 100}), theme::Panel).Object();
            ShowFor(card, Seconds, false);
            AddPicture(card, "Coin", At(Align::Left, {18, 0}, {68, 68}), emblems::Coin());
            popup.textCoinsPrice = AddLabel(card, "Coins", Box(102, 8, 186, 52), "x0",
                                            {.Size = 40, .Alignment = Align::Left, .Tint = theme::Gold, .Bold = true});
            popup.textDistance = AddLabel(card, "Distance", Box(102, 58, 186, 32), "",
                                          {.Size = 22, .Alignment = Align::Left, .Tint = theme::Muted});
            popup.audioPopup = AddVoice(root, "Popup", sounds::Chime());
            popup.audioCoins = AddVoice(root, "Jingle", sounds::Coin());
          }};
}

}  // namespace content
