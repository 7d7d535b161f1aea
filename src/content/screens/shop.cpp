/*
 * Lays out the shop: a card with a column of tabs, one page for each, and the wallet. A table
 * gives each tab and page its texts, icon and colour, and one loop builds them and stores them in
 * the shop component, which sits on the card's parent. The pages are then filled by position: the
 * video first, the three social ones next, and the ways to earn last. The presses go to the shop
 * component, which does the switching and paying.
 */
#include "content/screens/furniture.h"
#include "content/screens/screens.h"
#include "content/sounds/common_sounds.h"
#include "game/menus/shop_ui.h"

namespace content {
namespace {

struct Offer {
  const char *Name, *Tab, *Icon, *Text;
  Color Tint;
};

// The order matters: row 0 gets the video button, rows 1 to 3 the follow buttons and row 4 the
// list of ways to earn. A moved row would keep its texts but get another row's button.
constexpr Offer Offers[ShopUI::PageCount] = {
    {"Video", "视频 Video", "smart_display", "观看一段视频，领取金币。\nWatch a video, as often as you like.",
     theme::Good},
    {"Instagram", "Instagram", "photo_camera", "关注我们，领取一次奖励。\nFollow us for a one-time reward.",
     Color::Hex(0xD6479B)},
    {"Facebook", "Facebook", "thumb_up", "关注我们，领取一次奖励。\nFollow us for a one-time reward.", theme::Accent},
    {"Youtube", "Youtube", "subscriptions", "订阅我们，领取一次奖励。\nSubscribe for a one-time reward.", theme::Bad},
    {"Earn", "赚取 Earn", "savings", "金币也可以在游戏中赚取。\nCoins are also earned on duty.", theme::Gold}};

void AddCoinPile(Node& page, int coins) {
  AddRays(page, Centred({270, 270}, {-110, 8}), theme::Gold.WithAlpha(0.4f));
  for (const Vec2 place : {Vec2(-152, -14), Vec2(-68, -14), Vec2(-110, 26)})
    AddPicture(page, "Coin", Centred({96, 96}, place), emblems::Coin());
  AddLabel(page, "Amount", Centred({260, 90}, {130, 4}), Format("+{}", coins),
           {.Size = 68, .Alignment = Align::Left, .Tint = theme::Gold, .Bold = true});
}

void AddWaysToEarn(Node& page) {
  const std::pair<const char*, const char*> ways[] = {{"flag", "完成任务 Win missions, again and again"},
                                                      {"settings_remote", "用无线电接警 Answer call-outs on the radio"},
                                                      {"explore", "每公里100金币 100 coins for each km roamed"}};
  // The exchange hands over the old value and then steps it, so the rows start at 120, 212 and
  // 304, with 12 left between them.
  float top = 120;
  for (const auto& [icon, text] : ways) {
    Node& row = AddPanel(page, "Way", Band(std::exchange(top, top + 92), 80, 24), theme::Raised).Object();
    AddIcon(row, icon, At(Align::Left, {18, 0}, {42, 42}), theme::Gold);
    AddLabel(row, "Text", Inset(78, 4, 10, 4), text, {.Size = 23, .Alignment = Align::Left});
  }
}

}  // namespace

Node& AddShop(Node& canvas) {
  Node& card = AddDialog(canvas, "Shop", {960, 540}, {"商店 Shop", "storefront"});
  Node& screen = *card.Parent();
  auto& shop = screen.Add<ShopUI>();
  shop.audioCoins = AddVoice(screen, "Coins", sounds::Coin());
  shop.audioConfirm = AddVoice(screen, "Confirm", sounds::Unlock());
  shop.goAddCoins = CoinShower();
  const Wallet wallet = AddWallet(card, RightBox(88, 13, WalletSize.x, WalletSize.y));
  shop.txtStarsMenu = wallet.Stars;
  shop.txtCashMenu = wallet.Coins;
  AddCloseButton(card).Clicked.Subscribe(shop, &ShopUI::OnClickClose);

  for (int i = 0; i < ShopUI::PageCount; ++i) {
    // Tabs are 87 apart: the fifth starts at 92 + 4 * 87 = 440 and ends at 516, which leaves 24
    // below it on the 540 high card.
    const Offer& offer = Offers[i];
    Button& tab = AddButton(card, Format("{}Tab", offer.Name), Box(24, 92 + i * 87, 240, 76),
                            {.Text = offer.Tab, .Icon = offer.Icon, .Tint = theme::Raised, .TextSize = 23});
    tab.DisabledShade = Color::White;
    // Pages are counted from 1 here, so the first tab sends 1. The index is captured by value
    // because the loop goes on changing it.
    tab.Clicked.Subscribe(shop, [&shop, i] { shop.OnClickPage(i + 1); });
    shop.btPages[i] = tab;
    shop.Pages[i] = AddPanel(card, offer.Name, Inset(284, 24, 24, 92), theme::Night.WithAlpha(0.45f)).Object();
    AddLabel(*shop.Pages[i], "Text", Band(18, 80, 20), offer.Text, {.Size = 25});
  }

  const Slot action = At(Align::Bottom, {0, 24}, {380, 76});
  AddCoinPile(*shop.Pages[0], shop.VideoCoins);
  AddButton(*shop.Pages[0], "Watch", action,
            {.Text = "观看 Watch", .Icon = Offers[0].Icon, .Tint = Offers[0].Tint, .TextSize = 28})
      .Clicked.Subscribe(shop, &ShopUI::OnClick_WatchVideo);
  int page = 1;
  // These labels must stand in the order of table rows 1 to 3 and of the Socials values: page 1
  // becomes value 0, page 3 becomes value 2.
  for (Ref<Label>* label : {&shop.txtSocialInstagram, &shop.txtSocialFacebook, &shop.txtSocialYoutube}) {
    AddCoinPile(*shop.Pages[page], shop.VideoCoins);
    Button& follow =
        AddButton(*shop.Pages[page], "Follow", action,
                  {.Text = "关注 Follow", .Icon = Offers[page].Icon, .Tint = Color::Hex(0xEDF2FA), .TextSize = 28});
    follow.Clicked.Subscribe(shop, [&shop, page] { shop.OnClick_SocialSuscribe(static_cast<Socials>(page - 1)); });
    // The button's face is pale, so its icon takes the offer's colour and its label a dark one.
    // The icon is found by its child's name.
    follow.Object().Find("Icon")->Get<Picture>()->Tint = Offers[page].Tint;
    *label = follow.Object().GetInChildren<Label>();
    (*label)->Tint = theme::Night;
    ++page;
  }
  // The loop has left the page number at 4, the last row.
  AddWaysToEarn(*shop.Pages[page]);
  return screen;
}

}  // namespace content
