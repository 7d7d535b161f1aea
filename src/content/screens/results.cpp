/*
 * Builds the three pages around a mission: loading, won and lost. BuildResultScreens calls one
 * builder for each, and all three hang their page under the dialog's CanvasMenu, which must be set
 * beforehand. A builder adds the page's gui component to the dialog's node or a child of it,
 * stores the labels, pictures and buttons in its fields, and binds the clicks to its methods. Most
 * texts start empty, as their content depends on the mission. The won and lost pages share
 * AddRankChange, and AddLoadingPage can also be called from outside.
 */
#include "content/screens/furniture.h"
#include "content/screens/screens.h"
#include "content/sounds/common_sounds.h"
#include "game/core/manage_dialog.h"
#include "game/core/results/loading_mission_gui.h"
#include "game/core/results/lost_gui.h"
#include "game/core/results/win_gui.h"

// The screens before and after a mission.
namespace content {
namespace {

constexpr Color Well = theme::Night.WithAlpha(0.45f);
constexpr float ButtonHeight = 68;

// `offset` counts inwards from either side: 24 gives x = 24 at the bottom left and -24 for any
// other side. Callers therefore pass positive numbers for both corners.
Slot Footer(Align side, float offset, float width) {
  return At(side, {side == Align::BottomLeft ? offset : -offset, 24}, {width, ButtonHeight});
}

void AddKeyGuide(Node& page) {
  Node& card = AddTitledCard(page, "Keys", Between({0.05f, 0.1f}, {0.575f, 0.9f}), {"操作 Controls", "keyboard"});
  const std::pair<const char*, const char*> keys[] = {{"W A S D", "行走、驾驶 Walk, drive, steer"},
                                                      {"Shift / Ctrl", "油门、升降 Throttle, climb"},
                                                      {"F", "进入、离开 Get in or out"},
                                                      {"M", "地图 Map"},
                                                      {"Tab", "无线电接警 Radio for a call-out"},
                                                      {"Esc", "暂停、返回 Pause, back"}};
  Node& list = AddGroup(card, "List", Inset(32, 20, 32, TitleHeight + 16));
  // Rows are placed from the top down, each taking an equal share of the height. With six keys the
  // first spans 5/6 to 1 and the next 4/6 to 5/6, so a new entry in the table needs no change
  // here, though all rows get shorter.
  float top = 1;
  for (const auto& [key, meaning] : keys) {
    Node& row = AddGroup(list, "Row", Between({0, top - 1.f / std::size(keys)}, {1, top}));
    AddLabel(AddPanel(row, "Key", At(Align::Left, {}, {170, 50}), theme::Raised, 10).Object(), "Name", Inset(4), key,
             {.Size = 22, .Bold = true});
    AddLabel(row, "Meaning", Inset(194, 0, 0, 0), meaning,
             {.Size = 22, .Alignment = Align::Left, .Tint = theme::Muted});
    top -= 1.f / std::size(keys);
  }
}

void AddLoading(ManageDialog& dialog) {
  // The component goes on the dialog's own node and not on the page, which starts switched off, so
  // the two can be active independently.
  auto& gui = dialog.Object().Add<LoadingMissionGui>();
  dialog.myLoadingGui = gui;
  dialog.LoadingMission = AddGroup(*dialog.CanvasMenu, "MissionLoadingUI").SetActive(false);
  gui.audioLoading = AddVoice(*dialog.LoadingMission, "Briefing", sounds::RadioChatter(2), 0.6f);
  Node& column = AddLoadingPage(*dialog.LoadingMission, "MissionLoading");
  gui.txtMissionName = AddLabel(column, "Name", Band(112, 56, 28), "", {.Size = 40, .Tint = theme::Gold, .Bold = true});
  gui.txtMissionDesc = AddLabel(column, "Description", Inset(24, 284, 24, 170), "", {.Size = 25});
  AddPicture(column, "Emblem", At(Align::Top, {0, -24}, {84, 84}), RoundFace("flag", Color::Hex(0xF28A24)));

  // Anchored to the whole bottom edge, the panel is the column's width less 48, that is 24 free on
  // each side. It starts 132 up, which leaves 24 above the action button, whose top is at 24 + 84
  // = 108.
  Node& terms = AddPanel(column, "Terms", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 132}, {-48, 144}}, Well).Object();
  gui.imgCurrentRank = AddPicture(terms, "Badge", Box(14, 10, 60, 60), {});
  gui.txtCurrentRank = AddLabel(terms, "Rank", Inset(90, 74, 10, 10), "", {.Size = 24, .Alignment = Align::Left});
  AddPicture(terms, "Coin", Box(20, 82, 48, 48), emblems::Coin());
  gui.textCoinsPrice = AddLabel(terms, "Reward", Inset(90, 10, 10, 78), "",
                                {.Size = 32, .Alignment = Align::Left, .Tint = theme::Gold, .Bold = true});

  // The 144 taken off the width and the shift of 48 put the left edge at 48 + 72 = 120 and the
  // right edge 24 short of the column's end. That leaves 12 beside the Abort button, which covers
  // 24 to 108.
  const Slot action{{0, 0}, {1, 0}, {0.5f, 0}, {48, 24}, {-144, 84}};
  // The label and the GO button share one slot and would cover each other if both were shown.
  gui.Loading = AddLabel(column, "Loading", action, "加载中", {.Size = 30, .Tint = theme::Muted});
  Button& go = AddButton(
      column, "Go", action,
      {.Text = "出发 GO", .Icon = "play_arrow", .Tint = theme::Good, .TextSize = 34, .Shortcut = Key::Return});
  go.Clicked.Subscribe(gui, &LoadingMissionGui::onClickLaunchMission);
  gui.BtGo = Appearing(go.Object());
  AddButton(column, "Abort", At(Align::BottomLeft, {24, 24}, {84, 84}), {.Icon = "close", .Tint = theme::Raised})
      .Clicked.Subscribe(gui, &LoadingMissionGui::onClickAbort);
}

/// The badge on the left of `well`, with the title and the points beside it.
void AddRankChange(Node& well, ResultGui& gui, Color pointsTint) {
  // The badge and the points come in one after the other, each over an empty socket.
  AddPicture(well, "BadgeSocket", Box(29, 9, 172, 172), Sprite::Disc(), theme::Raised.WithAlpha(0.55f));
  AddIcon(well, "military_tech", Box(70, 50, 90, 90), theme::Muted.WithAlpha(0.45f));
  AddLabel(well, "PointsTitle", Box(240, 22, 230, 30), "职位积分 Rank points",
           {.Size = 20, .Alignment = Align::Left, .Tint = theme::Muted});
  AddPanel(well, "PointsSocket", Box(240, 56, 220, 62), theme::Raised.WithAlpha(0.55f));

  // The numbers here are tied to the socket's. The socket's centre is at 29 + 86 = 115 across and
  // 9 + 86 = 95 down; the group's is at 115 and 8 + 105 = 113, and the badge sits 18 higher, so at
  // 95 as well. Move one and the other has to follow.
  Node& rank = Appearing(AddGroup(well, "Rank", Box(0, 8, 230, 210)), 1.8f, 0.25f);
  gui.goRank = rank;
  AddRays(rank, Centred({230, 230}, {0, 18}), pointsTint.WithAlpha(0.35f));
  gui.imgCurrentRank = AddPicture(rank, "Badge", Centred({150, 150}, {0, 18}), {});
  gui.txtCurrentRank = AddLabel(rank, "Name", At(Align::Bottom, {}, {214, 38}), "", {.Size = 24, .Bold = true});

  Node& points = Appearing(AddGroup(well, "Points", Box(240, 22, 260, 150)));
  gui.goWonRank = points;
  // Inside the group at 240, 22 the value spans 53 to 121 down, which centres it at 87, the same
  // as the socket's 56 to 118.
  gui.expWonRank = AddLabel(points, "Value", Box(0, 31, 220, 68), "", {.Size = 50, .Tint = pointsTint, .Bold = true});
  gui.audioIncrement = AddVoice(gui.Object(), "Counting", sounds::Counting(), 0.5f);
}

Node& AddRibbon(Node& parent, const char* name, const char* text, Color tint) {
  // Every ribbon gets the same box, so two shown together overlap. It lies between the points
  // group, which ends at 172, and the next-rank line, which starts at 232.
  Node& ribbon = Appearing(AddPanel(parent, name, Box(240, 176, 250, 40), tint, 10).Object(), 2, 0.2f);
  AddLabel(ribbon, "Label", Inset(4), text, {.Size = 21, .Tint = theme::Night, .Bold = true});
  return ribbon;
}

void AddWinRank(Node& card, WinGui& gui) {
  Node& well = AddPanel(card, "RankWell", Box(24, 136, 520, 300), Well).Object();
  AddRankChange(well, gui, theme::Good);
  // AddRankChange must have run by now, since it is what sets goWonRank, the parent of this chip.
  gui.expWonRankStar = AddChip(*gui.goWonRank, "Bonus", Box(0, 102, 150, 42), emblems::Star(), theme::Raised);
  // AddChip returns the text, so its parent is the whole chip; switching that off hides the star
  // along with the number.
  gui.StarRankBonus = gui.expWonRankStar->Object().Parent();
  gui.goNewPalier = AddRibbon(well, "Promotion", "晋升 Promoted!", theme::Gold);
  gui.goHighRank = AddRibbon(well, "Record", "新纪录 New record!", Color::Hex(0x7FE0FF));

  // The socket, the next rank and the top-rank notice all use this line. The socket repeats the
  // title at the same inset in a muted tint, so when the next-rank panel comes in over it the
  // words stay put and only brighten.
  const Slot line = Band(232, 56, 14);
  AddLabel(AddPanel(well, "NextRankSocket", line, theme::Raised.WithAlpha(0.55f)).Object(), "Title",
           Inset(18, 0, 200, 0), "下一职位 Next rank", {.Size = 21, .Alignment = Align::Left, .Tint = theme::Muted});
  Node& next = Appearing(AddPanel(well, "NextRank", line, theme::Raised).Object());
  gui.goNextRank = next;
  AddLabel(next, "Title", Inset(18, 0, 200, 0), "下一职位 Next rank", {.Size = 21, .Alignment = Align::Left});
  // The right inset of 70 keeps the number clear of the badge, which takes 50 plus a margin of 10.
  gui.expNextRank = AddLabel(next, "Points", Inset(280, 0, 70, 0), "",
                             {.Size = 26, .Alignment = Align::Right, .Tint = theme::Gold, .Bold = true});
  gui.imgNextRank = AddPicture(next, "Badge", At(Align::Right, {-10, 0}, {50, 50}), {});
  gui.goNextRankFinished = Appearing(AddPanel(well, "TopRank", line, theme::Raised).Object());
  AddLabel(*gui.goNextRankFinished, "Title", Inset(4), "已达最高职位 Highest rank reached",
           {.Size = 22, .Tint = theme::Gold, .Bold = true});
}

void AddWinCoins(Node& card, WinGui& gui) {
  Node& well = AddPanel(card, "CoinWell", RightBox(24, 136, 356, 300), Well).Object();
  // With the pivot in the middle, the offset of -82 is the centre of the rays. The coin hangs from
  // its top edge at 32 and is 100 tall, so its centre is also 82 down. Without the new pivot the
  // rays would hang below the coin.
  AddRays(well, At(Align::Top, {0, -82}, {170, 170}), theme::Gold.WithAlpha(0.4f)).Get<Frame>()->SetPivot({0.5f, 0.5f});
  AddPicture(well, "Coin", At(Align::Top, {0, -32}, {100, 100}), emblems::Coin());
  gui.txtCoinsPrice = AddLabel(well, "Coins", Band(142, 64, 10), "", {.Size = 52, .Tint = theme::Gold, .Bold = true});
  gui.BtX2 =
      AddButton(well, "Double", Band(220, ButtonHeight, 14),
                {.Text = "双倍金币 Coins x2", .Icon = "smart_display", .Tint = Color::Hex(0xF28A24), .TextSize = 24});
  gui.BtX2->Clicked.Subscribe(gui, &WinGui::OnClick_WatchVideo);
  gui.DoubleRewardGO = gui.BtX2->Object();
}

void AddRatingPages(Node& screen, WinGui& gui) {
  Node& card = AddTitledCard(screen, "Rating", Centred({680, 400}), {"评分 Rate the game", "thumb_up"});
  gui.canvasRate = card;
  // The return type is spelled out because plain deduction would drop the reference and give back
  // a Node by value. The three pages all lie on the same card, so the gui keeps each one in a
  // canvasRatePage field to switch between them.
  const auto page = [&](const char* name, const char* text) -> Node& {
    Node& node = AddGroup(card, name);
    AddLabel(node, "Text", Band(92, 84, 24), text, {.Size = 28});
    return node;
  };
  Node& like = page("Like", "你喜欢这个游戏吗？\nAre you enjoying the game?");
  AddPicture(like, "Crest", At(Align::Top, {0, -182}, {110, 110}), emblems::Crest());
  AddButton(like, "No", Footer(Align::BottomLeft, 24, 300), {.Text = "不太喜欢 Not really", .Tint = theme::Raised})
      .Clicked.Subscribe(gui, [&gui] { gui.OnClickLikeGame(false); });
  AddButton(like, "Yes", Footer(Align::BottomRight, 24, 300),
            {.Text = "喜欢 Yes!", .Icon = "favorite", .Tint = theme::Good})
      .Clicked.Subscribe(gui, [&gui] { gui.OnClickLikeGame(true); });

  const Slot middle = At(Align::Bottom, {0, 24}, {340, ButtonHeight});
  Node& gift = page("Gift", "谢谢！这是给你的礼物。\nThank you! Here is a gift.");
  // The amount is fixed text, so a change to what OnClickTakeReward gives does not reach it.
  AddChip(gift, "Coins", At(Align::Top, {0, -200}, {220, 72}), emblems::Coin(), Well).Text = "x5 000";
  AddButton(gift, "Take", middle, {.Text = "领取 Take it", .Icon = "redeem", .Tint = theme::Good})
      .Clicked.Subscribe(gui, &WinGui::OnClickTakeReward);

  Node& rate = page("Stars", "请为游戏评分\nHow many stars would you give it?");
  gui.StarOn = emblems::Star();
  gui.StarOff = emblems::DimStar();
  gui.StarSelect = Sprite::Icon("star_border");
  int stars = 0;
  // The loop goes over pointers because it has to assign the gui's own fields.
  for (Ref<Picture>* star : {&gui.RateStar1, &gui.RateStar2, &gui.RateStar3, &gui.RateStar4, &gui.RateStar5}) {
    // Star 3 is in the middle: offsets run from (1 - 3) * 96 = -192 to 192, with 12 between
    // pictures of 84. The click handler copies `stars`, so each button keeps its own number after
    // the loop has counted on, and `gui` is held by reference.
    ++stars;
    *star = AddPicture(rate, Format("Star{}", stars), At(Align::Top, {(stars - 3) * 96.f, -194}, {84, 84}), {});
    (*star)->Object().Add<Button>().Clicked.Subscribe(gui, [&gui, stars] { gui.OnClickRateStars(stars); });
  }
  // Both buttons take the same slot, and their nodes are stored below so that one can stand in for
  // the other.
  Button& now = AddButton(rate, "RateNow", middle, {.Text = "提交 Rate now", .Icon = "check", .Tint = theme::Good});
  Button& later = AddButton(rate, "Later", middle, {.Text = "稍后 Later", .Tint = theme::Raised});
  now.Clicked.Subscribe(gui, &WinGui::OnClickRateNow);
  later.Clicked.Subscribe(gui, &WinGui::OnClickRateLater);
  gui.goRateNowBT = now.Object();
  gui.goRateLaterBT = later.Object();
  gui.canvasRatePage1 = like;
  gui.canvasRatePage2 = gift;
  gui.canvasRatePage3 = rate;
}

void AddWin(ManageDialog& dialog) {
  Node& owner = dialog.Object().AddChild("WinGui");
  auto& gui = owner.Add<WinGui>();
  dialog.myWinGui = gui;
  gui.audioWin = AddVoice(owner, "Jingle", sounds::WinJingle());
  gui.audioStar = AddVoice(owner, "Stamp", sounds::Stamp());
  gui.audioCoins = AddVoice(owner, "Coins", sounds::Coin());
  gui.goAddCoins = CoinShower();

  Node& card =
      AddDialog(*dialog.CanvasMenu, "Win", {940, 548}, {"任务完成 Mission complete", "emoji_events", theme::Good});
  // The dialog keeps the card's parent as the page. The wallet and the rating card are put on that
  // page beside the score card, so hiding canvasScoreAndBT leaves them in view.
  dialog.WinUI = card.Parent();
  gui.canvasScoreAndBT = card;
  // The stars stand 58 apart, at 302, 360 and 418 from the card's centre, and their last argument
  // grows from 0.3 to 0.5 and 0.7, so they do not all land at once.
  for (int star = 0; star < 3; ++star)
    Appearing(AddPicture(card, "Star", Centred({54, 54}, {302 + star * 58.f, 238}), emblems::Star()).Object(), 3,
              0.3f + star * 0.2f);
  gui.txtInfoMission =
      AddLabel(card, "Mission", Band(80, 48, 28), "", {.Size = 26, .Alignment = Align::Left, .Tint = theme::Muted});
  AddWinRank(card, gui);
  AddWinCoins(card, gui);
  AddButton(card, "Menu", Footer(Align::BottomLeft, 24, 230),
            {.Text = "菜单 Menu", .Icon = "home", .Tint = theme::Raised})
      .Clicked.Subscribe(gui, &WinGui::OnClickMenu);
  gui.BtContinue =
      AddButton(card, "Continue", Footer(Align::BottomRight, 24, 356),
                {.Text = "继续 Continue", .Icon = "play_arrow", .Tint = theme::Good, .Shortcut = Key::Return});
  gui.BtContinue->Clicked.Subscribe(gui, &WinGui::OnClickContinue);

  const Wallet wallet = AddWallet(*dialog.WinUI, RightBox(20, 18, WalletSize.x, WalletSize.y));
  gui.txtStarsMenu = wallet.Stars;
  gui.txtCashMenu = wallet.Coins;
  // Comes last because it needs WinUI to be set, and so that the rating card is placed after the
  // score card among the page's children.
  AddRatingPages(*dialog.WinUI, gui);
}

void AddLost(ManageDialog& dialog) {
  auto& gui = dialog.Object().AddChild("LostGui").Add<LostGui>();
  dialog.myLostGui = gui;
  gui.audioLost = AddVoice(gui.Object(), "Jingle", sounds::LoseJingle());
  Node& card = AddDialog(*dialog.CanvasMenu, "Lost", {940, 440}, {"失败 Failed", "close", theme::Bad});
  dialog.LostUI = card.Parent();
  // The same rank panel as on the won page, but tinted as a loss and without the bonus chip,
  // ribbons and next-rank line that AddWinRank adds.
  AddRankChange(AddPanel(card, "RankWell", RightBox(24, 92, 480, 236), Well).Object(), gui, theme::Bad);
  gui.txtExplication = AddLabel(card, "Reason", Box(36, 92, 380, 236), "", {.Size = 32, .Bold = true});

  AddButton(card, "Menu", Footer(Align::BottomLeft, 24, ButtonHeight), {.Icon = "home", .Tint = theme::Raised})
      .Clicked.Subscribe(gui, &LostGui::OnClickMenu);
  // The footer is packed with gaps of 12: Menu ends at 24 + 68 = 92, Respawn covers 104 to 344 and
  // Next 356 to 616. On a card 940 wide the right-hand button starts at 940 - 24 - 288 = 628, so
  // no button can grow without moving its neighbours.
  AddButton(card, "Respawn", Footer(Align::BottomLeft, 104, 240),
            {.Text = "重生 Respawn", .Icon = "person_pin_circle", .Tint = theme::Raised, .TextSize = 23})
      .Clicked.Subscribe(gui, &LostGui::OnClickRespawn);
  gui.BtNextMission = AddButton(card, "NextMission", Footer(Align::BottomLeft, 356, 260),
                                {.Text = "下个任务 Next", .Icon = "flag", .TextSize = 23});
  // Continue and Retry share this slot and the Return key, so they are alternatives and not a pair
  // to show together.
  const Slot first = Footer(Align::BottomRight, 24, 288);
  gui.BtContinue =
      AddButton(card, "Continue", first,
                {.Text = "继续 Continue", .Icon = "play_arrow", .Tint = theme::Good, .Shortcut = Key::Return});
  gui.BtRetryMission = AddButton(
      card, "Retry", first, {.Text = "重试 Retry", .Icon = "replay", .Tint = theme::Good, .Shortcut = Key::Return});
  gui.BtNextMission->Clicked.Subscribe(gui, &LostGui::OnClickNextMission);
  gui.BtContinue->Clicked.Subscribe(gui, &LostGui::OnClickContinue);
  gui.BtRetryMission->Clicked.Subscribe(gui, &LostGui::OnClickRetryMission);
}

}  // namespace

// Returns the empty card on the right for the caller to fill. The key guide ends at 57.5% of the
// width and the card starts at 60%, so neither can widen much without touching the other.
Node& AddLoadingPage(Node& screen, std::string name) {
  AddBackdrop(screen, Color::White).Image = NightSky();
  AddKeyGuide(screen);
  return AddCard(screen, std::move(name), Between({0.6f, 0.1f}, {0.96f, 0.9f}));
}

void BuildResultScreens(ManageDialog& dialog) {
  AddLoading(dialog);
  AddWin(dialog);
  AddLost(dialog);
}

}  // namespace content
