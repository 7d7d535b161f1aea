#pragma once

#include "content/kit/screen_kit.h"
#include "content/screens/emblems.h"
#include "engine/audio/sound.h"

// The larger pieces that the game's screens are put together from.
namespace content {

/// The order in which canvases are drawn.
enum SortOrder {
  HudOrder = 20,
  BoardOrder = 38,
  DialogOrder = 40,
  ShopOrder = 50,
  DeveloperOrder = 60,
  FadeOrder = 70,
  ToastOrder = 80
};

/// The height of a dialog's title bar.
inline constexpr float TitleHeight = 72;

/// A box whose top left corner lies `x` to the right of its parent's and `y` below it.
inline Slot Box(float x, float y, float width, float height) { return At(Align::TopLeft, {x, -y}, {width, height}); }
/// The same from the top right, to the left.
inline Slot RightBox(float x, float y, float width, float height) {
  return At(Align::TopRight, {-x, -y}, {width, height});
}

/// An empty frame's node.
Node& AddGroup(Node& parent, std::string name, const Slot& slot = Inset());
/// A panel with a rim, which keeps pointers from what is behind it.
Node& AddCard(Node& parent, std::string name, const Slot& slot, Color tint = theme::Panel);

struct Title {
  std::string Text{};
  std::string Icon{};
  Color Tint = theme::Accent;
};
/// A card with a title bar, which grows into view.
Node& AddTitledCard(Node& parent, std::string name, const Slot& slot, const Title& title);
/// A titled card in the middle of a backdrop. Its parent is the hidden screen that holds both.
Node& AddDialog(Node& parent, const std::string& name, Vec2 size, const Title& title);
/// The cross in a dialog's title bar.
Button& AddCloseButton(Node& dialog);

struct Question {
  Ref<Node> Screen;
  Ref<Label> Text;
  Ref<Button> Yes, No;
};
Question AddQuestion(Node& parent, const std::string& name, const Title& title, std::string text,
                     std::string yes = "是 Yes", std::string no = "否 No");

/// A value beside a picture, on a dark pill. The pill is the label's parent.
Label& AddChip(Node& parent, std::string name, const Slot& slot, Sprite picture, Color tint = theme::Glass);
struct Wallet {
  Ref<Label> Stars, Coins;
};
inline constexpr Vec2 WalletSize{340, 46};
Wallet AddWallet(Node& parent, const Slot& slot);
/// A golden note that bobs to be noticed. It starts hidden.
Node& AddHint(Node& parent, std::string name, const Slot& slot, std::string text);
/// The night sky behind full-screen pages.
Sprite NightSky();

/// These return the node, which has a frame.
Node& Appearing(Node& node, float fromScale = 0.92f, float seconds = 0.18f);
Node& Throbbing(Node& node, float amount = 0.06f);
/// Slowly turning rays behind something that deserves them.
Node& AddRays(Node& parent, const Slot& slot, Color tint);

/// Makes `root`, a template's node, a canvas.
Node& AsCanvas(Node& root, int sortOrder);
/// A sound on a child of its own.
SoundSource& AddVoice(Node& parent, std::string name, Sound clip, float volume = 1);
/// Coins that spring from the middle of their parent's frame and fly to its top.
Template CoinShower();

}  // namespace content
