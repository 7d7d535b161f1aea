/*
 * Builds the menu's canvas and wires it to its two controllers, Menu46 and CharacterUI.
 * BuildMenuScreens is the one entry point; each helper adds a subtree and writes references to its
 * nodes, labels and buttons into controller fields, through which the controllers can later fill
 * and switch them. Input runs the other way, from Clicked and Changed events to controller
 * handlers. menu.mySelvarnMenu and officers.AllChars are read during the build, so both have to be
 * set beforehand.
 */
#include "content/kit/model_picture.h"
#include "content/models/people/person.h"
#include "content/screens/furniture.h"
#include "content/screens/screens.h"
#include "content/screens/service_parts.h"
#include "game/menus/menu46.h"
#include "game/menus/selvarn_menu.h"
#include "game/menus/unlocks/character_ui.h"
#include "game/menus/widgets.h"
#include "game/player/input/pads.h"
#include "platform/application.h"

namespace content {
namespace {

// The home buttons, the roster and the lock panel share this margin and width, so the left column
// keeps its place when the pages are swapped.
constexpr float Margin = 32, ColumnWidth = 330;
constexpr Color Well = theme::Night.WithAlpha(0.45f);
constexpr LabelStyle Line{.Size = 22, .Alignment = Align::Left};

/// Darkens the sides, where the buttons lie over the scene.
Sprite Vignette() {
  // Painted once and then shared. The shade depends on x alone, so 4 pixels of height are enough.
  // The value given to Ease is 0 at x = 86 and 1 at x = 128, and negative in the middle, where the
  // scene should stay visible.
  static const Sprite shade =
      Sprite::Painted(128, 4, [](Vec2 p) { return theme::Night.WithAlpha(0.72f * Ease((Abs(p.x - 64) - 22) / 42)); });
  return shade;
}

// The crest starts 10 left of the slot and is 104 wide, so it ends at 94; the texts start at 98
// and 100 to clear it. The slot therefore needs a height of 104 and some room on its left.
void AddLogo(Node& parent, const Slot& slot) {
  Node& logo = AddGroup(parent, "Logo", slot);
  AddPicture(logo, "Crest", At(Align::Left, {-10, 0}, {104, 104}), emblems::Crest());
  AddLabel(logo, "Name", Inset(98, 38, 0, 4), "<color=#5ab4ff>BLUE</color>LIGHT",
           {.Size = 52, .Alignment = Align::Left, .Bold = true, .Outlined = true});
  AddLabel(logo, "Motto", Inset(100, 8, 0, 66), "警察模拟器 Police simulator",
           {.Size = 20, .Alignment = Align::Left, .Tint = theme::Muted, .Outlined = true});
}

// Both pages get a pad of their own, which AddHome stores in the View of the controller that goes
// with the page. It is added before the page's buttons, so it is the earlier sibling.
CtrlCenterPad& AddTurnPad(Node& page) {
  auto& pad = AddGroup(page, "TurnPad").Add<CtrlCenterPad>();
  pad.CallControlDisable = false;
  return pad;
}

// `showOfficers` comes in from the caller because the switch touches the other page and both
// controllers, which this function doesn't know.
void AddHomeButtons(Node& home, Menu46& menu, std::function<void()> showOfficers) {
  Node& column = AddGroup(home, "Main", At(Align::Left, {Margin, -22}, {ColumnWidth, 400}));
  AddButton(column, "Play", Band(0, 104),
            {.Text = "开始 Play", .Icon = "play_arrow", .Tint = theme::Good, .TextSize = 40, .Shortcut = Key::Return})
      .Clicked.Subscribe(menu, &Menu46::OnClickLoading);
  // Play is 104 tall, so the first entry begins 14 below it. With a step of 72 the four entries
  // start at 118, 190, 262 and 334, and the last ends at 396, just inside the column's 400.
  float top = 118;
  // std::exchange hands out the current `top` and moves it on, so the order of the calls is the
  // order on screen. Returning the Clicked event lets each call choose its own handler.
  const auto entry = [&](const char* name, const char* text, const char* icon) -> Event<>& {
    return AddButton(column, name, Band(std::exchange(top, top + 72), 62),
                     {.Text = text, .Icon = icon, .Tint = theme::Raised, .TextSize = 24})
        .Clicked;
  };
  entry("Officers", "警官 Officers", "groups").Subscribe(menu, showOfficers);
  entry("Shop", "商店 Shop", "storefront").Subscribe(menu, &Menu46::onClickBuy);
  entry("Options", "设置 Options", "settings").Subscribe(menu, &Menu46::onClickOption);
  entry("MoreGames", "更多游戏 More games", "apps").Subscribe(menu, &Menu46::onClickPub);

  // Five buttons of 56 with a step of 68.5 start at 32, 100.5, 169, 237.5 and 306. The last ends
  // at 362, which is Margin + ColumnWidth, flush with the column above. A sixth button would need
  // a new step.
  float left = Margin;
  const auto round = [&](const char* name, const char* icon) -> Event<>& {
    return AddButton(home, name, At(Align::BottomLeft, {std::exchange(left, left + 68.5f), 28}, {56, 56}),
                     {.Icon = icon, .Tint = theme::Raised, .Round = true})
        .Clicked;
  };
  // A lambda is needed here because SelectUi takes a name; the other round buttons bind a handler
  // directly.
  round("Quit", "power_settings_new").Subscribe(menu, [&menu] { menu.SelectUi("Quit"); });
  round("About", "info").Subscribe(menu, &Menu46::onClickAbout);
  round("Facebook", "thumb_up").Subscribe(menu, &Menu46::onClickFB);
  round("Youtube", "subscriptions").Subscribe(menu, &Menu46::onClickYT);
  round("Instagram", "photo_camera").Subscribe(menu, &Menu46::onClickINSTA);
}

// Creates one round portrait button per entry of AllChars and writes its rim picture and lock node
// back into that entry. A click passes the officer's id to OnClickVignette. The two rim sprites
// also go to the controller, so that it can mark another officer as chosen.
void AddOfficerThumbnails(Node& page, CharacterUI& officers) {
  static const Sprite chosen = Sprite::Layered(Sprite::Disc(), theme::Accent, Sprite::Disc(0.1f), theme::Gold, 1),
                      other =
                          Sprite::Layered(Sprite::Disc(), Color::Hex(0x4A6694), Sprite::Disc(0.05f), theme::Muted, 1);
  officers.imgActiveSel = chosen;
  officers.imgDesactiveSel = other;
  // Room for two rows of four: 10 + 3 * 79 + 73 + 10 = 330 wide and 12 + 81 + 73 + 12 = 178 high.
  // Ids from 0 to 7 fit; a larger id would need a taller card and would push the lock panel down.
  Node& card = AddCard(page, "Roster", Box(Margin, 156, ColumnWidth, 178));
  for (const Ref<CharacterUIOne>& officer : officers.AllChars) {
    // The cell comes from the id and not from the place in the list, so ids must be distinct or
    // portraits would overlap. Id 5 gives column 1 and row 1, at x = 89, y = 93. The lambdas below
    // copy the id because they outlive this loop.
    const int id = officer->Id;
    officer->Vignette =
        AddPicture(card, Format("Officer{}", id), Box(10 + id % 4 * 79, 12 + id / 4 * 81, 73, 73), other);
    Node& face = officer->Vignette->Object();
    face.Add<Button>().Clicked.Subscribe(officers, [&officers, id] { officers.OnClickVignette(id); });
    // The inset leaves a rim of 4 visible. The window is then 65 square, and a clip radius of 32
    // makes it nearly a circle. The portrait inside is 300 square and hung from the top, so just
    // its upper middle part shows.
    Frame& window = AddFrame(face, "Window", Inset(4));
    window.ClipsChildren = true;
    window.ClipRadius = 32;
    const TexturePtr figure = ModelPicture([id] { return StillPerson(OfficerLook(id), Stance::Standing); },
                                           {.Width = 384, .Height = 384, .Yaw = 15, .Pitch = 4});
    AddPicture(window.Object(), "Portrait", At(Align::Top, {0, 8}, {300, 300}), figure);
    // The lock belongs to `face` and not to the clipped window, since it hangs 3 over the corner
    // and would otherwise be cut off.
    officer->Lock =
        AddPicture(face, "Lock", At(Align::BottomRight, {3, -3}, {28, 28}), RoundFace("lock", theme::Night)).Object();
  }
}

/// The menu proper has two pages: the player's own officer, and the collection.
void AddHome(Node& canvas, Menu46& menu, CharacterUI& officers) {
  // The common root of both pages, the logo and the wallet, so the menu can show or hide them
  // together. It starts hidden. Within it, Home is the page that shows first, because Collection
  // is switched off below.
  menu.uiMenu = AddGroup(canvas, "Menu").SetActive(false);
  Node& home = AddGroup(*menu.uiMenu, "Home");
  Node& collection = AddGroup(*menu.uiMenu, "Collection").SetActive(false);
  // Makes a click handler for one direction. `home` and `collection` are references, so the inner
  // lambda refers to the nodes themselves and stays valid after AddHome returns, as long as those
  // nodes live; `yes` is copied.
  const auto showCollection = [&](bool yes) {
    return [&menu, &officers, &home, &collection, yes] {
      PlayClick();
      home.SetActive(!yes);
      // Each page has a controller object that must be active along with it. With `yes` true, Home
      // and the mySelvarnMenu object go off while Collection and the officers' object come on;
      // with false the reverse happens.
      menu.mySelvarnMenu->Object().SetActive(!yes);
      collection.SetActive(yes);
      officers.Object().SetActive(yes);
    };
  };
  menu.mySelvarnMenu->View.ctrlCenterPad = AddTurnPad(home);
  AddHomeButtons(home, menu, showCollection(true));

  officers.View.ctrlCenterPad = AddTurnPad(collection);
  AddOfficerThumbnails(collection, officers);
  AddLockPanel(collection, Box(Margin, 346, ColumnWidth, 236), officers, false);
  Button& back = AddButton(collection, "Back", At(Align::BottomLeft, {Margin, 28}, {ColumnWidth, 64}),
                           {.Text = "返回 Back", .Icon = "arrow_back", .Tint = theme::Raised});
  back.Clicked.Subscribe(menu, showCollection(false));
  menu.PageBack = back;

  // The logo and the wallet hang on uiMenu and not on a page, so they stay in place when the pages
  // are swapped.
  AddLogo(*menu.uiMenu, Box(Margin, 28, 440, 104));
  const Wallet wallet = AddWallet(*menu.uiMenu, RightBox(Margin, 28, WalletSize.x, WalletSize.y));
  menu.txtStarsMenu = wallet.Stars;
  // Both controllers hold the same coins label, so whichever writes the amount updates the one
  // text on screen.
  officers.txtCashMenu = menu.txtCashMenu = wallet.Coins;
  // Keeps 16 clear of the career card, which has the same right margin and the width WalletSize.x.
  // As a child of Home, the banner goes away with that page.
  AddPromotionBanner(home, At(Align::BottomRight, {-Margin - WalletSize.x - 16, 28}, {110, 110}), ZAVAdSize::Square);
}

// Builds the career card with empty texts and hands the labels to the menu to fill. The card hangs
// on the canvas and not on uiMenu, so it has to be shown and hidden separately, through
// uiMissionInfo.
void AddStatistics(Node& canvas, Menu46& menu) {
  Node& card =
      AddCard(canvas, "Career", At(Align::Right, {-Margin, -32}, {WalletSize.x, 590}), theme::Panel.WithAlpha(0.88f))
          .SetActive(false);
  menu.uiMissionInfo = card;
  menu.BadgeAnim = AddRays(card, Centred({150, 150}, {-100, 223}), theme::Accent.WithAlpha(0.7f));
  menu.imgRank = AddPicture(card, "Badge", Box(18, 20, 104, 104), {});
  menu.txtRank =
      AddLabel(card, "Rank", Box(134, 34, 194, 40), "", {.Size = 26, .Alignment = Align::Left, .Bold = true});
  menu.txtStatRank =
      AddLabel(card, "Tier", Box(134, 74, 194, 32), "", {.Size = 22, .Alignment = Align::Left, .Tint = theme::Gold});
  // Objective and Congratulations fill the same band and would cover each other, so no more than
  // one of them may be active. That is why the menu gets their nodes and not their labels.
  menu.Objective = AddLabel(card, "Objective", Band(132, 48, 16),
                            "完成任务，晋升为总监\nWin missions to become Marshal", {.Size = 17, .Tint = theme::Muted})
                       .Object();
  menu.Congrats = AddLabel(card, "Congratulations", Band(132, 48, 16),
                           "恭喜，你已达到最高职位\nYou hold the highest rank", {.Size = 17, .Tint = theme::Gold})
                      .Object();

  // Six rows of 44 with a step of 50 run from 192 to 486. The completion text at 502 and its bar
  // at 546 are placed by hand, so a seventh row would run into them.
  float top = 192;
  const auto row = [&](const char* icon) -> Label& {
    Node& line = AddPanel(card, "Row", Band(std::exchange(top, top + 50), 44, 16), Well, 10).Object();
    AddIcon(line, icon, At(Align::Left, {12, 0}, {26, 26}), theme::Accent);
    return AddLabel(line, "Text", Inset(52, 2, 10, 2), "", Line);
  };
  menu.txtStatMission = row("flag");
  menu.txtStatStars = row("star");
  menu.txtStatVehicles = row("directions_car");
  menu.txtStatOfficers = row("groups");
  menu.txtStatGuns = row("gps_fixed");
  // This row has a fixed caption on the left; the score is a child of that caption's label,
  // aligned right, so one row carries both.
  Label& range = row("track_changes");
  range.Text = "射击 Range best";
  menu.txtShootingScore = AddLabel(range.Object(), "Score", Inset(), "",
                                   {.Size = 22, .Alignment = Align::Right, .Tint = Color::Hex(0xFFA500)});
  menu.txtStatComptleted =
      AddLabel(card, "Completion", Band(502, 38, 18), "", {.Size = 24, .Alignment = Align::Left, .Bold = true});
  menu.sliderStatComptleted = AddBar(card, "Completed", Band(546, 24, 16), theme::Good);
}

/// A dialog over the menu's own background.
Node& AddPage(Node& canvas, const char* name, Vec2 size, const Title& title, Ref<Node>& root) {
  Node& card = AddDialog(canvas, name, size, title);
  // The menu gets the dialog's outer node and not the card, so switching it also covers what lies
  // around the card.
  root = card.Parent();
  // The picture alone is disabled, so the menu's background shows through while the Backdrop node
  // stays. The lookup relies on AddDialog giving its root a child of that name.
  root->Find("Backdrop")->Get<Picture>()->SetEnabled(false);
  return card;
}

// `store` is the Menu46 method that runs when a toggle changes. The toggles go into menu fields as
// well, so that the menu can set them from the saved options.
void AddOptions(Node& canvas, Menu46& menu) {
  Node& card = AddPage(canvas, "Options", {640, 448}, {"设置 Options", "settings"}, menu.uiOption);
  AddCloseButton(card).Clicked.Subscribe(menu, &Menu46::onClickBack);
  // Three rows of 76 start at 92, 178 and 264 and end at 340. The privacy button takes 360 to 424
  // of the 448, so a fourth row needs a taller dialog.
  float top = 92;
  const auto option = [&](const char* name, const char* text, const char* icon, void (Menu46::*store)()) -> Toggle& {
    Node& row = AddPanel(card, "Row", Band(std::exchange(top, top + 86), 76, 24), Well).Object();
    AddIcon(row, icon, At(Align::Left, {20, 0}, {36, 36}), theme::Accent);
    Toggle& toggle = AddToggle(row, name, Inset(76, 0, 20, 0), text);
    toggle.Changed.Subscribe(menu, store);
    return toggle;
  };
  // The field is named for sound but the toggle is labelled as mute, so to the player "on" means
  // silence.
  menu.optSound = option("Mute", "静音 Mute all sound", "volume_off", &Menu46::onClickOptionSound);
  menu.optGreenBlood = option("GreenBlood", "绿色血液 Green blood", "water_drop", &Menu46::onClickGreenBlood);
  menu.optAimHelper = option("AimAssist", "辅助瞄准 Aim assist", "gps_fixed", &Menu46::onClickAimHelper);
  AddPrivacyButton(card, At(Align::Bottom, {0, 24}, {400, 64}));
}

void AddAbout(Node& canvas, Menu46& menu) {
  Node& card = AddPage(canvas, "About", {720, 460}, {"关于 About", "info"}, menu.uiAbout);
  AddCloseButton(card).Clicked.Subscribe(menu, &Menu46::onClickBack);
  AddLogo(card, At(Align::Top, {20, -96}, {440, 104}));
  AddLabel(card, "Text", Band(216, 160, 40),
           "驾驶警车、直升机、飞机和快艇巡逻全岛，接警、破案、晋升。\nPatrol the island by car, helicopter, aircraft "
           "and boat. Answer the radio, crack the case and rise through the ranks.",
           {.Size = 22});
  // The facts are formatted into the label once, while the screen is built.
  const platform::ApplicationFacts& app = platform::Application();
  AddLabel(card, "Version", At(Align::Bottom, {0, 24}, {600, 36}),
           Format("{} {}  ·  {}", app.ProductName, app.Version, app.CompanyName), {.Size = 18, .Tint = theme::Muted});
}

// Puts two dialogs under one group, uiPub, which starts hidden. To show either, both the group and
// that dialog's own root must be active.
void AddPromotionsAndQuit(Node& canvas, Menu46& menu) {
  menu.uiPub = AddGroup(canvas, "Promotions").SetActive(false);
  const auto banners = [](Node& card, const char* text) {
    AddPicture(card, "Crest", At(Align::Top, {0, -104}, {170, 170}), emblems::Crest());
    AddLabel(card, "Text", Band(288, 84, 24), text, {.Size = 26});
    // Side 0 is the left banner and side 1 the right. Centred 500 out and 230 wide, a banner
    // begins 385 from the middle, 25 beyond the edge of a 720 wide dialog; a wider dialog would
    // slide under it.
    for (const int side : {0, 1})
      AddPromotionBanner(card, Centred({230, 368}, {side ? 500.f : -500.f, 0}), ZAVAdSize::Tall, side);
  };
  Node& more = AddPage(*menu.uiPub, "MoreGames", {720, 490}, {"更多游戏 More games", "apps"}, menu.uiPubZav);
  banners(more, "我们的新游戏会在这里推荐。\nOur other games are shown here when online.");
  AddButton(more, "Back", At(Align::Bottom, {0, 24}, {300, 68}),
            {.Text = "返回 Back", .Icon = "arrow_back", .Tint = theme::Raised})
      .Clicked.Subscribe(menu, &Menu46::onClickBack);

  Node& quit =
      AddPage(*menu.uiPub, "Quit", {720, 490}, {"退出 Quit", "power_settings_new", theme::Bad}, menu.uiPubQuit);
  banners(quit, "要退出游戏吗？\nEnd your shift?");
  // Builds two alternative button rows in the same place, one with a rating button and one
  // without. They overlap, so the menu has to show one and hide the other.
  for (const bool withRating : {false, true}) {
    Node& row = AddGroup(quit, "Choices");
    // Between margins of 24 the dialog leaves 672. Three buttons of 216 or two of 330 fill that
    // with gaps of 12.
    const Vec2 size(withRating ? 216 : 330, 68);
    AddButton(row, "Stay", At(Align::BottomLeft, {24, 24}, size), {.Text = "留下 Stay", .Tint = theme::Good})
        .Clicked.Subscribe(menu, &Menu46::onClickQuitNo);
    AddButton(row, "Leave", At(Align::BottomRight, {-24, 24}, size), {.Text = "退出 Quit", .Tint = theme::Bad})
        .Clicked.Subscribe(menu, &Menu46::onClickQuitYes);
    if (withRating)
      AddButton(row, "Rate", At(Align::Bottom, {0, 24}, size), {.Text = "评分 Rate", .Icon = "star"})
          .Clicked.Subscribe(menu, &Menu46::onClickQuitRate);
    (withRating ? menu.uiPubQuitYNR : menu.uiPubQuitYN) = row;
  }
}

// Adds the splash, which starts hidden, and the welcome dialog that comes before the choice about
// advertising. Continue reports to the menu, which holds the dialog's root in uiAdUnpersonalised.
void AddFirstScreens(Node& canvas, Menu46& menu) {
  menu.uiSplashLoading = AddGroup(canvas, "Splash").SetActive(false);
  AddBackdrop(*menu.uiSplashLoading, Color::White).Image = NightSky();
  AddLogo(*menu.uiSplashLoading, Centred({440, 104}, {20, 40}));
  AddIcon(*menu.uiSplashLoading, "autorenew", Centred({56, 56}, {0, -80}), theme::Muted)
      .Object()
      .Add<RotateLoading>()
      .Speed = -240;

  Node& card = AddPage(canvas, "Welcome", {760, 480}, {"欢迎 Welcome", "waving_hand"}, menu.uiAdUnpersonalised);
  AddLogo(card, At(Align::Top, {20, -92}, {440, 104}));
  AddLabel(card, "Text", Band(208, 160, 40),
           "本游戏免费，由广告支持。接下来请选择是否接受个性化广告。\nThe game is free and paid for by ads. Next, "
           "please choose whether they may be personalised.",
           {.Size = 22});
  AddButton(card, "Continue", At(Align::Bottom, {0, 24}, {340, 72}),
            {.Text = "继续 Continue", .Icon = "play_arrow", .Tint = theme::Good, .Shortcut = Key::Return})
      .Clicked.Subscribe(menu, &Menu46::onClickAdUnpersonalised);
}

// Builds the loading page with its own wallet, separate from the one in the menu: these labels go
// to txtStars and txtCash, the others to txtStarsMenu and txtCashMenu.
void AddLoading(Node& canvas, Menu46& menu) {
  menu.uiLoading = AddGroup(canvas, "LoadingUI").SetActive(false);
  Node& column = AddLoadingPage(*menu.uiLoading, "Loading");
  AddLogo(column, At(Align::Top, {10, -20}, {420, 104}));
  const Wallet wallet = AddWallet(column, At(Align::Top, {0, -144}, WalletSize));
  menu.txtStars = wallet.Stars;
  menu.txtCash = wallet.Coins;
  float top = 214;
  // The list holds pointers to the menu's fields, so the loop can store each new label where it
  // belongs. Naming std::pair in the first entry fixes the element type for the two braced ones.
  for (const auto& [label, icon] :
       {std::pair(&menu.txtLoadingRank, "military_tech"), {&menu.txtMission, "flag"}, {&menu.txtBonusstars, "star"}}) {
    Node& row = AddPanel(column, "Row", Band(std::exchange(top, top + 72), 62, 24), Well).Object();
    AddIcon(row, icon, At(Align::Left, {16, 0}, {32, 32}), theme::Accent);
    *label = AddLabel(row, "Text", Inset(64, 2, 10, 2), "", Line);
  }

  // Progress, PleaseWait and Go share this slot, so they are meant to take turns. It stretches
  // with the column: 144 narrower and shifted by 48, it starts at 120, which is 12 past the home
  // button, and ends 24 before the right edge.
  const Slot action{{0, 0}, {1, 0}, {0.5f, 0}, {48, 24}, {-144, 84}};
  menu.Loading = AddLabel(column, "Progress", action, "", {.Size = 30, .Tint = theme::Muted});
  menu.BtPleasewait =
      AddLabel(column, "PleaseWait", action, "请稍候 Please wait", {.Size = 26, .Tint = theme::Muted}).Object();
  Button& go = AddButton(
      column, "Go", action,
      {.Text = "出发 GO", .Icon = "play_arrow", .Tint = theme::Good, .TextSize = 34, .Shortcut = Key::Return});
  Button& home =
      AddButton(column, "Home", At(Align::BottomLeft, {24, 24}, {84, 84}), {.Icon = "home", .Tint = theme::Raised});
  go.Clicked.Subscribe(menu, &Menu46::OnClickPlay);
  home.Clicked.Subscribe(menu, &Menu46::OnClickPlayAbort);
  menu.BtGo = Appearing(go.Object());
  menu.BtHome = home.Object();
}

}  // namespace

// Run once per menu, since a second call would add another canvas. Both background sprites are
// handed over so that the menu can swap them, and it starts with the night sky. The background
// picture is created first, ahead of its sibling screens; the dialogs from AddPage count on it
// because their own backdrop is disabled.
void BuildMenuScreens(Menu46& menu, CharacterUI& officers) {
  Node& canvas = AddCanvas(menu.Object(), "Screens", DialogOrder).Object();
  menu.background1 = Vignette();
  menu.background2 = NightSky();
  menu.background = AddPicture(canvas, "Background", Inset(), NightSky());
  menu.AllRank = emblems::Ranks();
  AddHome(canvas, menu, officers);
  AddStatistics(canvas, menu);
  AddOptions(canvas, menu);
  AddAbout(canvas, menu);
  AddPromotionsAndQuit(canvas, menu);
  AddFirstScreens(canvas, menu);
  AddLoading(canvas, menu);
  menu.uiBuy = AddShop(canvas);
  menu.uiDebug = AddDeveloperScreen(canvas, menu);
}

}  // namespace content
