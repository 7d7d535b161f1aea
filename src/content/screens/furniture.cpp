/*
 * Builds the reusable parts of the screens by adding nodes, pictures and labels below a given
 * parent. Larger parts are stacked from smaller ones: AddQuestion uses AddDialog, which uses
 * AddTitledCard, which uses AddCard. They set up looks and layout but subscribe to no clicks, so
 * the caller wires the buttons it gets back. Movement comes from components or from Animate, which
 * drives a node with a function of the phase.
 */
#include "content/screens/furniture.h"

#include "content/kit/synth.h"
#include "engine/animation/animator.h"
#include "game/menus/widgets.h"
#include "game/world/lifetimes.h"

namespace content {
namespace {

void Animate(Node& node, AnimationState state) { node.Add<Animator>(GraphOf(std::move(state))).UsesRealTime = true; }

void FlyCoins(Node& shower, float phase) {
  // The same seed on every call gives each coin the same spread and delay in every step; otherwise
  // the coins would jitter. The draws follow child order, so the shower should hold nothing but
  // coins.
  Dice dice(5);
  const Vec2 goal(shower.Get<Frame>()->Size().x / 2 - 250, shower.Get<Frame>()->Size().y / 2 - 40);
  for (Node* coin : shower.ChildList()) {
    const Vec2 spread = dice.InCircle() * 150;
    // A coin starts up to 0.25 late and flies for 0.7, so the last one lands at phase 0.95, before
    // the shower is destroyed at 0.98.
    const float age = InverseLerp(0, 0.7f, phase - dice.Range(0, 0.25f));
    // The coin spreads out during the first third of its age, then heads for the goal from 0.35
    // on.
    const Vec2 position = Lerp(spread * Ease(age * 3), goal, Ease((age - 0.35f) / 0.65f));
    coin->SetLocalPosition({position.x, position.y, 0})
        .SetLocalScale(Vec3::One * Min(Ease(age * 6), Ease((1 - age) * 8)));
  }
}

}  // namespace

Node& AddGroup(Node& parent, std::string name, const Slot& slot) {
  return AddFrame(parent, std::move(name), slot).Object();
}

Node& AddCard(Node& parent, std::string name, const Slot& slot, Color tint) {
  Picture& face = AddPanel(parent, std::move(name), slot, tint);
  face.BottomShade = Color::Hex(0xC8D0DE);
  face.Object().Get<Frame>()->BlocksPointer = true;
  AddPicture(face.Object(), "Rim", Inset(), Sprite::RoundedBox(theme::Radius, 1), Color::White.WithAlpha(0.13f));
  return face.Object();
}

Node& AddTitledCard(Node& parent, std::string name, const Slot& slot, const Title& title) {
  Node& card = Appearing(AddCard(parent, std::move(name), slot));
  AddPanel(card, "Rule", Band(TitleHeight - 2, 2, 24), title.Tint.WithAlpha(0.55f), 0);
  // The disc is 44 high with 14 above and below, which fills the 72 of the title bar. Content
  // belongs below TitleHeight.
  Node& disc = AddPicture(card, "Emblem", Box(24, 14, 44, 44), Sprite::Disc(), title.Tint).Object();
  AddIcon(disc, title.Icon, Inset(8));
  Slot line = Band(10, 52, 82);
  AddLabel(card, "Title", line, title.Text, {.Size = 30, .Alignment = Align::Left, .Bold = true});
  return card;
}

Node& AddDialog(Node& parent, const std::string& name, Vec2 size, const Title& title) {
  // The hidden screen is what has to be switched on, but the card is returned so that callers can
  // fill it. They reach the screen through its parent.
  Node& screen = AddGroup(parent, name + "UI").SetActive(false);
  AddBackdrop(screen);
  return AddTitledCard(screen, name, Centred(size), title);
}

Button& AddCloseButton(Node& dialog) {
  return AddButton(dialog, "Close", RightBox(16, 10, 52, 52), {.Icon = "close", .Tint = theme::Raised, .Round = true});
}

Question AddQuestion(Node& parent, const std::string& name, const Title& title, std::string text, std::string yes,
                     std::string no) {
  Node& card = AddDialog(parent, name, {640, 340}, title);
  // The buttons span the card: 32 + 276 + 24 + 276 + 32 = 640. The text ends 110 above the bottom,
  // clear of the buttons' top at 96.
  return {.Screen = card.Parent(),
          .Text = AddLabel(card, "Text", Inset(36, 110, 36, TitleHeight + 12), std::move(text), {.Size = 26}),
          .Yes = AddButton(card, "Yes", At(Align::BottomRight, {-32, 28}, {276, 68}),
                           {.Text = std::move(yes), .Icon = "check", .Tint = theme::Good, .TextSize = 24}),
          .No = AddButton(card, "No", At(Align::BottomLeft, {32, 28}, {276, 68}),
                          {.Text = std::move(no), .Icon = "close", .Tint = theme::Raised, .TextSize = 24})};
}

Label& AddChip(Node& parent, std::string name, const Slot& slot, Sprite picture, Color tint) {
  // The picture and text are sized from this, so the slot needs a fixed height. At 46 the icon is
  // about 33 wide, the text starts at about 45 and its size is about 22.
  const float height = slot.ExtraSize.y;
  Node& pill = AddPanel(parent, std::move(name), slot, tint).Object();
  AddPicture(pill, "Icon", At(Align::Left, {8, 0}, Vec2(height, height) * 0.72f), std::move(picture));
  return AddLabel(pill, "Value", Inset(height * 0.72f + 12, 2, 10, 2), "",
                  {.Size = Min(height * 0.48f, 30), .Bold = true});
}

Wallet AddWallet(Node& parent, const Slot& slot) {
  Node& wallet = AddGroup(parent, "Wallet", slot);
  // Each chip is 340 / 2 - 4 = 166 wide, leaving a gap of 8 as long as the slot has WalletSize.
  const Vec2 size(WalletSize.x / 2 - 4, WalletSize.y);
  return {AddChip(wallet, "Stars", At(Align::Left, {}, size), emblems::Star()),
          AddChip(wallet, "Coins", At(Align::Right, {}, size), emblems::Coin())};
}

Node& AddHint(Node& parent, std::string name, const Slot& slot, std::string text) {
  Node& hint = AddGroup(parent, std::move(name), slot).SetActive(false);
  // The inner note throbs, which leaves the scale of the returned node alone.
  Node& note = Throbbing(AddPanel(hint, "Note", Inset(), theme::Gold).Object(), 0.03f);
  AddLabel(note, "Label", Inset(10, 3, 10, 3), std::move(text), {.Size = 19, .Tint = theme::Night, .Bold = true});
  return hint;
}

Sprite NightSky() {
  static const Sprite sky = Sprite::Painted(640, 360, [](Vec2 p) {
    Color color = Lerp(Color::Hex(0x1B3A6E), theme::Night, Ease(p.y / 380));
    color = Lerp(color, theme::Accent, 0.3f * Square(Ease(1 - Distance(p, {110, 40}) / 330)));
    color = Lerp(color, theme::Bad, 0.2f * Square(Ease(1 - Distance(p, {560, 30}) / 300)));
    // The far row comes first, so the near one darkens over it. Far houses are 22 wide, near ones
    // 31, and the far roofs stand 34 higher to show above.
    for (const int depth : {1, 0}) {
      const float width = 22 + 9 * (1 - depth);
      // Seeding by column gives all pixels of one house the same roof.
      const float roof = Dice(FloorToInt(p.x / width) * 7919 + depth * 31 + 5).Range(22, 74) + depth * 34;
      color = Lerp(color, theme::Night, Clamp01(roof - p.y) * (depth ? 0.22f : 0.42f));
    }
    return color;
  });
  return sky;
}

Node& Appearing(Node& node, float fromScale, float seconds) {
  auto& appear = node.Add<Appear>();
  appear.FromScale = fromScale;
  appear.Seconds = seconds;
  return node;
}

Node& Throbbing(Node& node, float amount) {
  Animate(node, {.Length = 1.1f, .Loops = true, .Drive = [amount](Node& shown, float phase) {
                   // Overwrites the whole local scale, so the node can't keep another one. The
                   // sine is 0 at both ends, so the loop has no jump.
                   shown.SetLocalScale(Vec3::One * (1 + amount * SinDeg(phase * 360)));
                 }});
  return node;
}

Node& AddRays(Node& parent, const Slot& slot, Color tint) {
  Node& rays = AddPicture(parent, "Rays", slot, emblems::Rays(), tint).Object();
  rays.Add<RotateLoading>().Speed = -14;
  return rays;
}

Node& AsCanvas(Node& root, int sortOrder) {
  root.Add<Canvas>().SortOrder = sortOrder;
  return root;
}

SoundSource& AddVoice(Node& parent, std::string name, Sound clip, float volume) {
  return AddSound(parent.AddChild(std::move(name)), std::move(clip), {.Volume = volume});
}

Template CoinShower() {
  return {
      "CoinShower", [](Node& shower) {
        shower.Add<Frame>().SetAnchors({0, 0}, {1, 1}).SetExtraSize({});
        for (int coin = 0; coin < 12; ++coin)
          AddPicture(shower, "Coin", Centred({44, 44}), emblems::Coin()).Object().SetLocalScale({});
        // Its screen may close before the flight is over, and must not show it again on opening.
        shower.Add<DestroyTime>().timeDestroy = 1.5f;
        // Starting at zero scale, the coins stay unseen until FlyCoins first runs. The event ends
        // the shower at 0.98 * 1.4 = 1.372, ahead of the 1.5 set above.
        Animate(shower, {.Length = 1.4f, .Drive = FlyCoins, .Events = {{0.98f, [](Node& node) { node.Destroy(); }}}});
      }};
}

}  // namespace content
