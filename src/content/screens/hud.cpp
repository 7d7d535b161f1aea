/*
 * Builds the roaming display once, below the dialog's CanvasIngame, and stores the made nodes and
 * labels in fields of ManageDialog, AirplaneMaps and their helpers. Clicks go back to methods of
 * ManageDialog or NextMission, and many are first checked against Config::IsPlayingOrReady at the
 * moment of the click. BuildHud fixes the order of the steps, since the search dialog needs the
 * compass that the roaming block creates. Which of several overlapping buttons shows is not
 * decided while building.
 */
#include "content/screens/furniture.h"
#include "content/screens/screens.h"
#include "content/screens/shared_parts.h"
#include "engine/animation/animator.h"
#include "game/core/airplane_maps.h"
#include "game/core/hud/next_mission.h"
#include "game/core/manage_dialog.h"
#include "game/core/ranks/rank_badge_ui.h"
#include "game/menus/widgets.h"
#include "game/player/control_manager.h"
#include "game/player/input/hand_layout.h"
#include "game/world/weather_change.h"

// What shows while roaming: the badge, the compass, the wallet and the buttons for getting in and out.
namespace content {
namespace {

// Shared by the buttons for getting in and out. Where two choices stand side by side, the second
// needs a key of its own.
constexpr Key ActionKey = Key::F;
constexpr Color MissionTint = Color::Hex(0xF28A24);

void AddSearchDialog(ManageDialog& dialog, NextMission& compass) {
  Node& card = AddDialog(*dialog.CanvasIngame, "Search", {760, 452}, {"搜索 Find", "explore"});
  // Keeps the hidden screen, not the card, so that the backdrop shows and hides along with it.
  dialog.CanvasSearch = card.Parent();
  // Closing passes -1, which is no row of the table below.
  AddCloseButton(card).Clicked.Subscribe(compass, [&compass] { compass.OnClickSearchToggle(-1); });
  const struct {
    // A reference to the compass's own field, so that assigning choice.toggle in the loop fills
    // the compass.
    Ref<Toggle>& toggle;
    const char *name, *text, *icon;
  } choices[] = {{compass.toggleNextMission, "Next", "下个任务 Next mission", "flag"},
                 {compass.toggleNearestMission, "Nearest", "最近任务 Nearest", "near_me"},
                 {compass.toggleCar, "Car", "汽车 Car", "directions_car"},
                 {compass.toggleHelicopter, "Helicopter", "直升机 Helicopter", ""},
                 {compass.toggleAirplane, "Airplane", "飞机 Airplane", "flight"},
                 {compass.toggleBoat, "Boat", "船 Boat", "directions_boat"},
                 {compass.toggleStars, "Stars", "星星 Hidden stars", "star"},
                 {compass.togglePolice, "Police", "猎屋 Police station", "local_police"}};
  // The position in the table is the number passed to OnClickSearchToggle, so moving a row changes
  // what its click selects.
  int mode = 0;
  for (const auto& choice : choices) {
    // Two columns, filled row by row: mode 3 lands at x 24 + 362 = 386 and y 92 + 86 = 178. The
    // fourth row ends at 426, inside the card's 452.
    Node& row =
        AddPanel(card, choice.name, Box(24 + mode % 2 * 362, 92 + mode / 2 * 86, 350, 76), theme::Raised).Object();
    // An empty icon name selects the painted helicopter.
    AddPicture(row, "Icon", At(Align::Left, {16, 0}, {40, 40}),
               *choice.icon ? Sprite::Icon(choice.icon) : emblems::Helicopter());
    AddLabel(row, "Label", Inset(70, 4, 10, 4), choice.text, {.Size = 23, .Alignment = Align::Left});
    choice.toggle = row.Add<Toggle>();
    choice.toggle->OnMark =
        AddPicture(row, "Chosen", Inset(), Sprite::RoundedBox(theme::Radius, 3), theme::Good).Object();
    // The mode is captured by value because the loop goes on counting; a reference would also
    // outlive the variable.
    choice.toggle->Changed.Subscribe(compass, [&compass, mode] { compass.OnClickSearchToggle(mode); });
    ++mode;
  }
}

NextMission& AddCompass(Node& parent, AirplaneMaps& maps) {
  Button& button = AddButton(parent, "Compass", Box(16, 92, 306, 64), {.Tint = theme::Glass});
  Node& node = button.Object();
  auto& compass = node.Add<NextMission>();
  // Read once while building, so something assigned to HiddenStars later doesn't reach the
  // compass.
  compass.MyStars = maps.HiddenStars;
  Node& dial = AddPicture(node, "Dial", At(Align::Left, {7, 0}, {50, 50}), Sprite::Disc(), theme::Accent).Object();
  compass.imgFleche = AddPicture(dial, "Arrow", Centred({36, 36}), emblems::Arrow()).Object();
  compass.txtMission =
      AddLabel(node, "Title", Box(68, 5, 190, 24), "", {.Size = 17, .Alignment = Align::Left, .Tint = theme::Muted});
  compass.txtDistance =
      AddLabel(node, "Distance", Box(68, 28, 200, 30), "", {.Size = 22, .Alignment = Align::Left, .Bold = true});
  AddIcon(node, "search", At(Align::Right, {-10, 0}, {28, 28}), theme::Muted);
  button.Clicked.Subscribe(compass, &NextMission::OnClickSearchDialog);
  return compass;
}

/// The plus beside the coins, which hops now and then.
void AddShopButton(Node& parent, ManageDialog& dialog) {
  // Spans 208 to 258 from the right edge, which leaves 6 before the wallet at 264.
  Button& plus =
      AddButton(parent, "Shop", RightBox(208, 14, 50, 50), {.Icon = "add", .Tint = theme::Good, .Round = true});
  plus.Clicked.Subscribe(dialog, [&dialog] {
    if (Config::IsPlayingOrReady()) dialog.OnCickShopBT(true);
  });
  // Static, so that repeated calls share one graph.
  static const AnimationGraphPtr hop =
      GraphOf({.Name = "Hop", .Length = 0.8f, .Tracks = {{.Keys = {{0, {}}, {1, {0, 0, -90}}}}}});
  // Relies on AddButton naming its picture "Icon". Animating only that child keeps the button
  // itself still.
  Node& icon = *plus.Object().Find("Icon");
  icon.Add<Animator>(hop);
  // Has to match the Name of the graph above.
  icon.Add<BuyWarning>().animName = "Hop";
}

void AddRoamingBlock(ManageDialog& dialog, AirplaneMaps& maps) {
  Node& block = AddGroup(*dialog.CanvasIngame, "Roaming");
  // Holds the whole block and not just the badge, so hiding it also hides the compass, station
  // button, wallet, shop button and moved hints.
  dialog.RankBadge = block;
  auto& badge = block.Add<RankBadgeUI>();
  maps.myBadgeUI = badge;
  Button& rank = AddButton(block, "Rank", Box(92, 16, 230, 64), {.Tint = theme::Glass});
  rank.Clicked.Subscribe(dialog, [&dialog] {
    if (Config::IsPlayingOrReady()) dialog.OnCickRankBT(true);
  });
  badge.imgCurrentRank = AddPicture(rank.Object(), "Badge", At(Align::Left, {6, 0}, {56, 56}), {});
  badge.txtCurrentRank =
      AddLabel(rank.Object(), "Name", Inset(66, 4, 8, 4), "", {.Size = 20, .Alignment = Align::Left, .Bold = true});
  AddInstructionLine(block, badge);

  // Must be set before BuildHud reaches AddSearchDialog, which dereferences it.
  dialog.MyNextMission = AddCompass(block, maps);
  AddButton(block, "Station", Box(16, 168, 64, 64), {.Icon = "local_police", .Tint = theme::Glass})
      .Clicked.Subscribe(dialog, [&dialog] {
        if (Config::IsPlayingOrReady()) dialog.OnClickPoliceStation1BT();
      });
  const Wallet wallet = AddWallet(block, RightBox(264, 16, WalletSize.x, WalletSize.y));
  dialog.txtStarsMenu = wallet.Stars;
  dialog.txtCashMenu = wallet.Coins;
  AddShopButton(block, dialog);

  // The hints that point at these come and go with them.
  const ControlManager& control = *dialog.Object().Root().GetInChildren<ControlManager>();
  for (const Ref<Node>& hint : {control.TutoClickMain1, control.TutoClickMain2, control.TutoClickMain3,
                                control.TutoRank, control.TutoNextMission}) {
    // The hint's parent carries its position, so that is what moves. Its offset is read before the
    // change of parent and written back afterwards, so the hint keeps its distance from its
    // anchors.
    const Vec2 offset = hint->Parent()->Get<Frame>()->Offset();
    hint->Parent()->SetParent(block, false);
    hint->Parent()->Get<Frame>()->SetOffset(offset);
  }
}

void AddPrompts(ManageDialog& dialog) {
  const Question station = AddQuestion(*dialog.CanvasIngame, "GoToStation", {"猎屋 Headquarters", "local_police"},
                                       "前往猎屋？\nGo to the headquarters?");
  // AddQuestion wires nothing itself. Both answers go to one method, which tells them apart by the
  // flag.
  station.Yes->Clicked.Subscribe(dialog, [&dialog] { dialog.OnClickPoliceStation2BT(true); });
  station.No->Clicked.Subscribe(dialog, [&dialog] { dialog.OnClickPoliceStation2BT(false); });
  dialog.CanvasPoliceStation = station.Screen;

  // It comes up unasked, so it stays small and leaves the controls free.
  Node& card =
      Appearing(AddCard(*dialog.CanvasIngame, "UnlockOffer", At(Align::Top, {0, -174}, {440, 76}))).SetActive(false);
  dialog.CanvasUnlockGuns = card;
  // The right inset of 170 keeps the text clear of the two buttons, which take up 90 + 72 = 162.
  dialog.TxtUnlockGuns =
      AddLabel(card, "Text", Inset(20, 4, 170, 4), "", {.Size = 26, .Alignment = Align::Left, .Bold = true});
  AddButton(card, "Yes", At(Align::Right, {-10, 0}, {72, 56}), {.Icon = "check", .Tint = theme::Good})
      .Clicked.Subscribe(dialog, [&dialog] { dialog.OnClickUnlockGunBT(true); });
  AddButton(card, "No", At(Align::Right, {-90, 0}, {72, 56}), {.Icon = "close", .Tint = theme::Raised})
      .Clicked.Subscribe(dialog, [&dialog] { dialog.OnClickUnlockGunBT(false); });
}

/// A button that only acts while the player is in the world.
template <class Action>
Node& AddAction(Node& parent, const char* name, const Slot& slot, const ButtonStyle& style, ManageDialog& dialog,
                Action action) {
  Button& button = AddButton(parent, name, slot, style);
  // The state is checked on each click, not when the button is built. The action is copied into
  // the handler, so callers may pass a local lambda.
  button.Clicked.Subscribe(dialog, [&dialog, action] {
    if (Config::IsPlayingOrReady()) action(dialog);
  });
  return button.Object();
}

void AddEnterButtons(ManageDialog& dialog) {
  Node& group = AddGroup(*dialog.CanvasIngame, "Enter", At(Align::Bottom, {0, 104}, {420, 140}));
  auto& mirror = group.Add<LeftModeMirrorUI>();
  mirror.IdLeftMode = "lefthand_character";
  dialog.Object().Root().GetInChildren<ControlManager>()->GetInInterraction = mirror;

  // Groups the name with the alternatives below it, so that they can be shown or hidden as one.
  Node& choices = Appearing(AddGroup(group, "GetIn"));
  dialog.GetInCar = choices;
  dialog.GetInCarName = AddLabel(choices, "Name", Band(0, 44), "", {.Size = 28, .Bold = true, .Outlined = true});
  // The mission button and the four station buttons share this place and the action key, so only
  // one of them should be active at a time.
  const Slot whole = At(Align::Bottom, {}, {270, 84});
  const auto roam = [](ManageDialog& shell) { shell.OnClickGoSelection(false); };
  const auto launch = [](ManageDialog& shell) { shell.OnClickGoSelection(true); };
  const ButtonStyle mission{.Text = "任务\nMission", .Icon = "flag", .Tint = MissionTint, .Shortcut = ActionKey};
  // Not const, because its shortcut changes for the paired layout below.
  ButtonStyle free{.Text = "自由", .Icon = "explore", .Shortcut = ActionKey};
  dialog.GetInCarMission = AddAction(choices, "Mission", whole, mission, dialog, launch);
  dialog.GetInCarFreeflight = AddAction(choices, "Free", At(Align::Bottom, {}, {200, 84}), free, dialog, roam);
  dialog.FreeFlight = dialog.GetInCarFreeflight->GetInChildren<Label>();

  dialog.GetInCarMissionFreeflight = AddGroup(choices, "Either");
  // Both buttons of the pair show together, so this one can't use F as well. The single free
  // button was built earlier and keeps F. Side by side they take 230 + 178 of the group's 420,
  // leaving a gap of 12.
  free.Shortcut = Key::V;
  AddAction(*dialog.GetInCarMissionFreeflight, "Mission", At(Align::BottomLeft, {}, {230, 84}), mission, dialog,
            launch);
  dialog.FreeFlight2 =
      AddAction(*dialog.GetInCarMissionFreeflight, "Free", At(Align::BottomRight, {}, {178, 84}), free, dialog, roam)
          .GetInChildren<Label>();

  // Takes a member function pointer so that the four stations differ only in their data. The inner
  // lambda copies the pointer, since it runs long after this function has returned.
  const auto station = [&](const char* name, const char* text, const char* icon,
                           void (ManageDialog::*open)(bool)) -> Node& {
    return AddAction(choices, name, whole, {.Text = text, .Icon = icon, .Shortcut = ActionKey}, dialog,
                     [open](ManageDialog& shell) { (shell.*open)(true); });
  };
  dialog.GetInCloth = station("Clothes", "更衣 Change", "checkroom", &ManageDialog::OnClickAvatar);
  dialog.GetInGun = station("Weapons", "装备 Equip", "gps_fixed", &ManageDialog::OnClickGuns);
  dialog.GetInDebrief = station("Board", "任务 Missions", "assignment", &ManageDialog::OnClickDebrief);
  dialog.GetInShootingTraining =
      station("Range", "开始 Start", "track_changes", &ManageDialog::OnClickShootingTraining);
  // Hangs from the outer group, so it can show while the choices are hidden. It acts like the free
  // button.
  dialog.GetInCarSimple =
      AddAction(group, "GetBackIn", At(Align::Bottom, {}, {230, 68}),
                {.Text = "进入 Get in", .Icon = "login", .TextSize = 24, .Shortcut = ActionKey}, dialog, roam);
}

/// The leave buttons and the clock take turns under the map.
void AddLeaveButtons(ManageDialog& dialog, AirplaneMaps& maps) {
  Node& hud = *dialog.CanvasIngame;
  // Both leave buttons use this slot, and the clock starts at the same corner, so showing two of
  // the three at once would overlap them.
  const Slot slot = RightBox(16, 206, 180, 56);
  dialog.GetOutCar =
      AddAction(hud, "GetOut", slot, {.Text = "离开 Exit", .Icon = "logout", .TextSize = 22, .Shortcut = ActionKey},
                dialog, std::mem_fn(&ManageDialog::OnClickGetOutCar));
  dialog.GetJumpOutCar = AddAction(
      hud, "JumpOut", slot,
      {.Text = "跳伞 Jump", .Icon = "paragliding", .Tint = MissionTint, .TextSize = 22, .Shortcut = ActionKey}, dialog,
      std::mem_fn(&ManageDialog::OnCLickJumpOutCar));

  Node& clock = AddGroup(hud, "Clock", RightBox(16, 206, 180, 34));
  dialog.TimeClock = clock;
  // The weather object must already be set, as its ClockTime is filled here. The two chips take 98
  // + 78 = 176 of the clock's 180.
  maps.myWeather->ClockTime = AddChip(clock, "Time", At(Align::Left, {}, {98, 34}), Sprite::Icon("schedule"));
  clock.Add<SkyClock>();
  dialog.SpeedText = AddChip(clock, "Speed", At(Align::Right, {}, {78, 34}), Sprite::Icon("speed"));
}

}  // namespace

void BuildHud(ManageDialog& dialog, AirplaneMaps& maps) {
  // Pausing skips the check of IsPlayingOrReady, so OnCickPauseBT receives every click and has to
  // cope with any state.
  AddButton(*dialog.CanvasIngame, "PauseButton", Box(16, 16, 64, 64), {.Icon = "pause", .Tint = theme::Glass})
      .Clicked.Subscribe(dialog, &ManageDialog::OnCickPauseBT);
  AddRoamingBlock(dialog, maps);
  AddEnterButtons(dialog);
  AddLeaveButtons(dialog, maps);
  BuildMap(dialog);
  AddPrompts(dialog);
  // Has to follow AddRoamingBlock, which sets MyNextMission.
  AddSearchDialog(dialog, *dialog.MyNextMission);
}

}  // namespace content
