/*
 * Each Build function here sets up one chooser and wires it to a screen that starts hidden.
 * AddChooser comes first in each, because it creates the component, its camera and the screen node
 * that the later steps add to or read from. The shared helpers then make headings, steppers, tiles
 * and lock panels, store references to them in the chooser's fields, and subscribe the chooser's
 * handlers to the buttons. From then on control runs through those handlers: a click calls a
 * method of SelectionUI, GunsUI or AvatarUI, which reaches its widgets through the stored
 * references.
 */
#include "content/screens/furniture.h"
#include "content/screens/screens.h"
#include "engine/render/camera.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/core/manage_dialog.h"
#include "game/menus/canvas_fitting.h"
#include "game/menus/unlocks/avatar_ui.h"
#include "game/menus/unlocks/guns_ui.h"
#include "game/menus/unlocks/selection_ui.h"
#include "game/menus/widgets.h"

// The three choosers of the world: vehicles, weapons and clothes.
namespace content {
namespace {

constexpr Color Orange = Color::Hex(0xF28A24);
constexpr Color Tile = Color::Hex(0x7C9AC8);
constexpr float SideWidth = 300, StepperHeight = 84;

/// The hidden screen of a chooser, with its title, its wallet and its camera.
template <class Chooser>
Chooser& AddChooser(ManageDialog& dialog, const std::string& name, Ref<Node>& screen, float fieldOfView) {
  // The component sits on its own node under the dialog, not on the screen, so hiding the screen
  // does not deactivate the node that carries the logic.
  auto& chooser = dialog.Object().AddChild(name + "Chooser").Add<Chooser>();
  // The camera's node starts inactive, so building three choosers adds no active view to the
  // scene. The template keyword is required because the type of Object() depends on Chooser.
  chooser.myCamera = chooser.Object().AddChild("Camera").SetActive(false).template Add<Camera>();
  chooser.myCamera->FieldOfView = fieldOfView;
  // The screen is handed back through the reference parameter. Callers pass a field such as
  // dialog.CanvasGuns and may dereference it only after this call.
  screen = AddGroup(*dialog.CanvasMenu, name).SetActive(false);
  AddPicture(*screen, "Shade", Band(0, 130), {}, theme::Night.WithAlpha(0.75f)).BottomShade = Color::White.WithAlpha(0);
  const Wallet wallet = AddWallet(*screen, RightBox(20, 22, WalletSize.x, WalletSize.y));
  chooser.txtStarMenu = wallet.Stars;
  chooser.txtCashMenu = wallet.Coins;
  return chooser;
}

// The stretch looks up the tree for a CanvasManagerSize, so the screen must already hang under a
// canvas that has one. BuildDialogs adds it to CanvasMenu through FitToScreen before any chooser
// is built.
Label& AddHeading(Node& screen, const char* text) {
  Label& heading = AddLabel(screen, "Title", Box(100, 14, 280, 64), text,
                            {.Size = 34, .Alignment = Align::Left, .Bold = true, .Outlined = true});
  auto& stretch = heading.Object().Add<CanvasSizeStretch>();
  stretch.StretchW = true;
  stretch.myCanvasSize = screen.GetInParents<CanvasManagerSize>();
  return heading;
}

// The button comes back without a handler. Each screen subscribes its own, passing false to the
// same method that its confirming button calls with true.
Button& AddCancel(Node& screen) {
  return AddButton(screen, "Cancel", Box(20, 14, 64, 64), {.Icon = "arrow_back", .Tint = theme::Raised});
}

// It shares the width and the margin of 20 with the right-hand column of cards, so the two line
// up. Like AddCancel, it leaves the handler to the caller.
Button& AddSave(Node& screen) {
  return AddButton(
      screen, "Save", At(Align::BottomRight, {-20, 18}, {SideWidth, 72}),
      {.Text = "保存 Save", .Icon = "check", .Tint = theme::Good, .TextSize = 28, .Shortcut = Key::Return});
}

/// Makes `node` a list's tile, and returns its picture.
template <class Entry>
Picture& MakeTile(Node& node, Entry& entry) {
  // Entry can be any component with the fields filled in below and an OnClickSelect method. The
  // picture is returned instead of stored because its field differs between entries: ImageGun for
  // weapons, ImageVehicle for vehicles.
  node.Add<Frame>();
  Picture& face = AddPanel(node, "Face", Inset(), Tile);
  face.BottomShade = Color::Hex(0x46546F);
  Picture& picture = AddPicture(node, "Picture", Inset(10, 30, 10, 6), {});
  picture.KeepAspect = true;
  // The name strip is anchored to the lower edge and stretched across the tile less 12 units, so
  // it follows any cell size. It runs from 4 to 32 units above that edge.
  entry.Name = AddLabel(node, "Name", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {-12, 28}}, "", {.Size = 19, .Bold = true});
  entry.UnlockText = AddChip(node, "Price", RightBox(6, 6, 104, 32), {}, theme::Night.WithAlpha(0.85f));
  // This relies on how AddChip builds its node: the returned label must be a direct child of the
  // chip, with a child named Icon beside it. If that layout changes, UnlockCanvas and UnlockImg
  // change with it.
  entry.UnlockCanvas = entry.UnlockText->Object().Parent();
  entry.UnlockImg = entry.UnlockCanvas->Find("Icon")->template Get<Picture>();
  // The ring reaches 2 units beyond the tile on each side, and its corner radius grows by the same
  // 2 so that the curves stay parallel. It starts hidden.
  entry.SelectSprite = AddPicture(node, "Selected", Inset(-2), Sprite::RoundedBox(theme::Radius + 2, 4), theme::Gold)
                           .Object()
                           .SetActive(false);
  node.Add<Button>().Clicked.Subscribe(entry, &Entry::OnClickSelect);
  return picture;
}

// Plain references to parts of the screen's tree. The struct owns nothing, so callers copy what
// they need into a chooser's fields and let it go.
struct Stepper {
  Node& Card;
  Label& Text;
  VerticalSlider& Scale;
};

/// A card with a text between two arrows, and a scale that shows where in its list it stands.
Stepper AddStepper(Node& parent, const char* name, const Slot& slot, const char* text, Component& owner,
                   std::function<void(int)> step) {
  // Both arrows share one callback, called with -1 for the previous entry and 1 for the next. Each
  // lambda keeps its own copy of step, since the parameter is gone once this function returns.
  Node& card = AddCard(parent, name, slot);
  AddButton(card, "Previous", At(Align::Left, {10, 0}, {60, 64}), {.Icon = "chevron_left", .Tint = theme::Raised})
      .Clicked.Subscribe(owner, [step] { step(-1); });
  AddButton(card, "Next", At(Align::Right, {-10, 0}, {60, 64}), {.Icon = "chevron_right", .Tint = theme::Raised})
      .Clicked.Subscribe(owner, [step] { step(1); });
  // The scale is a bar 4 wide and 52 high with a round marker on it. The slider component holds
  // the marker's frame and so can place it along the bar.
  Node& scale = AddPanel(card, "Scale", At(Align::Right, {-82, 0}, {4, 52}), theme::Raised, 0).Object();
  auto& slider = scale.Add<VerticalSlider>();
  slider.slider = AddPicture(scale, "Marker", Centred({12, 12}), Sprite::Disc(), theme::Accent).Object().Get<Frame>();
  // The insets keep the text off its neighbours. On the left the arrow ends at 10 + 60 = 70 and
  // the text starts at 76. On the right the arrow also ends at 70, the marker reaches about 90 and
  // the text stops at 94, so a card 300 wide leaves 130 for the text.
  return {card, AddLabel(card, "Text", Inset(76, 4, 94, 4), text, {.Size = 21, .Bold = true}), slider};
}

Node& AddPadlock(Node& card) {
  // The padlock starts hidden, and the caller keeps the returned node in order to show it for a
  // locked choice.
  return AddPicture(card, "Locked", At(Align::Top, {-54, 14}, {32, 32}), RoundFace("lock", theme::Bad))
      .Object()
      .SetActive(false);
}

void AddWeaponList(Node& screen, GunsUI& guns) {
  // guns is itself a reference, so capturing it by reference binds the lambda to the component and
  // not to this function's parameter. The handler therefore stays valid after the function
  // returns, for as long as the component lives.
  const Stepper category = AddStepper(screen, "Category", Box(20, 96, 430, StepperHeight), "", guns,
                                      [&guns](int sens) { guns.OnClickCategory(sens); });
  category.Text.FontSize = 28;
  guns.CategoryText = category.Text;
  guns.TypeSlider = category.Scale;

  Node& card = AddCard(screen, "Weapons", Box(20, 188, 430, 284));
  guns.ScrollContent = AddScrollList(card, "List", Inset(2), false).Content;
  auto& grid = guns.ScrollContent->Object().Add<Grid>();
  // Two cells fill the list exactly: 2 × 198 + 10 spacing + 2 × 10 padding = 426, which is the
  // card's 430 less the inset of 2 on both sides. Change the cell, the spacing or the card
  // together.
  grid.Cell = {198, 125};
  grid.Spacing = grid.Padding = {10, 10};
  grid.Columns = 2;
  // This stores a recipe, a node name and a function that fills the node, and builds no tile yet.
  // The lambda captures nothing, so it can run long after this function has returned.
  guns.GunSelectionPrefab = {"Weapon", [](Node& node) {
                               auto& entry = node.Add<GunSelectionPrefabUI>();
                               entry.ImageGun = MakeTile(node, entry);
                             }};
}

void AddWeaponSlots(Node& screen, GunsUI& guns) {
  guns.SlotOnColor = theme::Gold;
  guns.SlotOffColor = Color::White.WithAlpha(0.1f);
  Node& link = AddGroup(screen, "SlotLink");
  guns.SlotLine = link.Add<LineToUIChoice>();
  // The line starts with no size, and LineToUIChoice gets its frame together with the three dots.
  guns.SlotLine->Line = AddPicture(link, "Line", Centred({}), {}, theme::Gold).Object().Get<Frame>();
  // Takes y measured downwards from the top, as Box does, and negates it because the slot is
  // anchored at the top left with y pointing up.
  const auto dot = [&](float x, float y) -> Node& {
    return AddPicture(link, "Dot", {{0, 1}, {0, 1}, {0.5f, 0.5f}, {x, -y}, {14, 14}}, Sprite::Disc(), theme::Gold)
        .Object();
  };
  // The dots follow the cards. The first is centred under the weapon list, at x = 20 + 430 / 2 =
  // 235, just below its lower edge at 188 + 284 = 472. The others stand 4 above the slot cards,
  // over their centres at 20 + 105 = 125 and 240 + 105 = 345. Moving a card means moving its dot.
  guns.SlotLine->Circle1 = dot(235, 474);
  guns.SlotLine->Circle2 = dot(125, 518);
  guns.SlotLine->Circle3 = dot(345, 518);

  for (const int slot : {1, 2}) {
    // Slot 1 starts at x = 20 and slot 2 at 20 + 220 = 240, so the pair ends at 450, level with
    // the right edge of the weapon list.
    Node& card = AddCard(screen, Format("Slot{}", slot), Box(20 + (slot - 1) * 220, 522, 210, 180), Tile.Shaded(0.68f));
    // The slot number is captured by value, because the loop variable ends with each pass while
    // the handler lives on.
    card.Add<Button>().Clicked.Subscribe(guns, [&guns, slot] { guns.OnClickEquipment(slot); });
    auto& view = card.Add<EquipmentUI>();
    AddLabel(card, "Number", Box(14, 8, 100, 32), Format("槽位 Slot {}", slot),
             {
                 .Size = 17,
                 .Alignment = Align::Left,
             });
    view.gunAmmo = AddChip(card, "Ammo", RightBox(8, 8, 76, 32), Sprite::Icon("view_week"));
    view.gunImage = AddPicture(card, "Picture", Inset(12, 40, 12, 42), {});
    view.gunImage->KeepAspect = true;
    view.gunName = AddLabel(card, "Name", Inset(8, 8, 8, 140), "", {.Size = 21, .Bold = true});
    (slot == 1 ? guns.Slot1 : guns.Slot2) = view;
    (slot == 1 ? guns.Slot1SelectedImg : guns.Slot2SelectedImg) =
        AddPicture(card, "Chosen", Inset(-2), Sprite::RoundedBox(theme::Radius + 2, 4));
  }
}

/// A control of the avatar editor, with a line to the point of the body that it changes.
Node& AddOutfitControl(Node& screen, AvatarUI& editor, const char* name, const char* text, const char* point,
                       const Slot& slot, Ref<VerticalSlider>& scale, void (AvatarUI::*step)(int)) {
  // The pointer to member is wrapped in a lambda so that AddStepper need not know AvatarUI. Each
  // arrow thus ends up calling the given method with -1 or 1.
  const Stepper stepper =
      AddStepper(screen, name, slot, text, editor, [&editor, step](int sens) { (editor.*step)(sens); });
  scale = stepper.Scale;
  Node& card = stepper.Card;
  auto& line = card.Add<LineToUI>();
  constexpr Color Ink = theme::Accent;
  // Picks the edge that faces the middle of the screen. A card anchored on the left has
  // AnchorMin.x = 0, giving 1, its right edge; a card anchored on the right gives 0, its left
  // edge.
  const float inner = 1 - slot.AnchorMin.x;
  line.AvatarTag = point;
  // The camera is read now, not at each use, so AddChooser must already have set myCamera.
  line.Cam = editor.myCamera;
  line.Line = AddPicture(card, "Line", Centred({}), {}, Ink).Object().Get<Frame>();
  line.Circle1 =
      AddPicture(card, "Start", {{inner, 0.5f}, {inner, 0.5f}, {0.5f, 0.5f}, {}, {10, 10}}, Sprite::Disc()).Object();
  line.Circle2 = AddPicture(card, "End", Centred({9, 9}), Sprite::Disc(0.5f)).Object();
  line.UnlockGO = AddPadlock(card);
  return card;
}

}  // namespace

void AddLockPanel(Node& parent, const Slot& slot, UnlockScreen& screen, bool namesItem) {
  // Shared by the three choosers. The panel starts hidden, and the screen receives its frame,
  // labels, buttons and sprites through the fields of UnlockScreen.
  Node& panel = AddCard(parent, "Lock", slot).SetActive(false);
  screen.UnlockPannel = panel.Get<Frame>();
  AddIcon(panel, "lock", Box(16, 14, 28, 28), theme::Gold);
  Label& heading = AddLabel(panel, "Item", Box(52, 8, SideWidth - 64, 40), "未解锁 Locked",
                            {.Size = 21, .Alignment = Align::Left, .Tint = theme::Gold, .Bold = true});
  // With namesItem false the heading keeps its fixed text and UnlockLineItemName is not assigned
  // here, as for vehicles. With true the screen can replace the text with the item's name.
  if (namesItem) screen.UnlockLineItemName = heading;
  screen.UnlockImg = AddPicture(panel, "Rule", Box(18, 66, 68, 68), {});
  screen.UnlockLineKey = AddLabel(panel, "What", Box(100, 58, SideWidth - 112, 34), "",
                                  {.Size = 22, .Alignment = Align::Left, .Tint = theme::Muted});
  screen.UnlockLineValue = AddLabel(panel, "Value", Box(100, 92, SideWidth - 112, 46), "",
                                    {.Size = 34, .Alignment = Align::Left, .Bold = true});

  // Buy and Watch take the same band, so they overlap exactly unless one is hidden. The screen
  // gets both nodes below, in UnlockCashBT and UnlockAdsBT. In a panel 236 high the band ends at
  // 156 + 64 = 220 and leaves 16, the same as its side margin.
  Button& buy = AddButton(panel, "Buy", Band(156, 64, 16), {.Text = "购买 Buy", .Icon = "lock_open", .Tint = Orange});
  Button& watch =
      AddButton(panel, "Watch", Band(156, 64, 16), {.Text = "观看 Watch", .Icon = "smart_display", .Tint = Orange});
  buy.Clicked.Subscribe(screen, &UnlockScreen::OnClickUnlockCash);
  watch.Clicked.Subscribe(screen, &UnlockScreen::OnClickAdsRewxard);
  screen.UnlockCashBT = buy.Object();
  screen.UnlockAdsBT = watch.Object();
  screen.imgStar = emblems::Star();
  screen.imgCash = emblems::Coin();
  screen.imgAds = RoundFace("smart_display", theme::Bad);
  screen.imgTime = RoundFace("schedule", theme::Accent);
  screen.imgShooting = RoundFace("track_changes", theme::Good);
}

void BuildVehicleChooser(ManageDialog& dialog) {
  auto& chooser = AddChooser<SelectionUI>(dialog, "Selection", dialog.CanvasSelection, 56);
  dialog.mySelection = chooser;
  Node& screen = *dialog.CanvasSelection;
  chooser.txtGoMission = AddHeading(screen, "");
  // Cancel and Go end in the same method, and only the flag tells leaving from setting off.
  AddCancel(screen).Clicked.Subscribe(chooser, [&chooser] { chooser.OnClickGo(false); });
  AddButton(screen, "Go", At(Align::BottomRight, {-20, 190}, {250, 84}),
            {.Text = "出发 GO", .Icon = "play_arrow", .Tint = theme::Good, .TextSize = 32, .Shortcut = Key::Return})
      .Clicked.Subscribe(chooser, [&chooser] { chooser.OnClickGo(true); });
  AddLockPanel(screen, Box(20, 96, SideWidth, 236), chooser, false);

  // The shelf spans the full width along the bottom. Its height of 174 is one row of tiles: 146
  // for the cell plus 14 of padding above and below. The Go button stands at 190, which keeps it
  // 16 clear of the shelf.
  Node& shelf =
      AddPanel(screen, "Shelf", {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, 174}}, theme::Night.WithAlpha(0.8f), 0).Object();
  chooser.ScrollContent = AddScrollList(shelf, "List", Inset(), true).Content;
  auto& row = chooser.ScrollContent->Object().Add<Grid>();
  row.Cell = {225, 146};
  row.Spacing = {12, 0};
  row.Padding = {20, 14};
  chooser.VehicleSelectionPrefab = {
      "Vehicle", [](Node& node) {
        auto& entry = node.Add<VehicleSelectionPrefabUI>();
        entry.ImageVehicle = MakeTile(node, entry);
        // The badge takes the upper left corner because MakeTile puts the price chip in the upper
        // right.
        entry.RecommendedObj =
            AddPicture(node, "Recommended", Box(6, 6, 32, 32), RoundFace("thumb_up", theme::Good)).Object();
      }};
}

void BuildWeaponLoadout(Node& scene, ManageDialog& dialog) {
  auto& guns = AddChooser<GunsUI>(dialog, "Loadout", dialog.CanvasGuns, 46);
  // The scene must already hold a GunsManager, as the search result is dereferenced at once. This
  // link gives the manager its way to the screen.
  scene.GetInChildren<GunsManager>()->MyGunsUI = guns;
  guns.distanceCam = 2.8f;
  Node& screen = *dialog.CanvasGuns;
  AddHeading(screen, "武器 Weapons");
  guns.txtShootingScore =
      AddChip(screen, "Score", RightBox(368, 22, 130, WalletSize.y), RoundFace("track_changes", theme::Good));
  AddCancel(screen).Clicked.Subscribe(guns, [&guns] { guns.OnClickSave(false); });
  AddSave(screen).Clicked.Subscribe(guns, [&guns] { guns.OnClickSave(true); });
  AddWeaponList(screen, guns);
  AddWeaponSlots(screen, guns);

  const Stepper colour = AddStepper(screen, "Colour", RightBox(20, 96, SideWidth, StepperHeight), "", guns,
                                    [&guns](int sens) { guns.OnClickColor(sens); });
  guns.ColorText = colour.Text;
  guns.ColorSlider = colour.Scale;
  guns.UnlockColor = AddPadlock(colour.Card);
  // The right column is stacked by hand: the colour card ends at 96 + 84 = 180, this panel runs
  // from 188 to 424, and the BuyHint starts at 436.
  AddLockPanel(screen, RightBox(20, 188, SideWidth, 236), guns, true);

  // The hints follow the steps of the lesson: pick, buy, save. Each stands beside the control it
  // speaks of; this one starts at 462, 12 past the weapon list.
  guns.Tuto1 = AddHint(screen, "PickHint", Box(462, 226, 190, 60), "选择第二把手枪\nPick the second pistol");
  guns.Tuto2 = AddHint(screen, "BuyHint", RightBox(50, 436, 240, 60), "用金币购买\nBuy it with your coins");
  guns.Tuto3 =
      AddHint(screen, "SaveHint", At(Align::BottomRight, {-50, 102}, {240, 60}), "保存你的装备\nSave your loadout");
  guns.TutoAlreadyInSlot =
      AddHint(screen, "AlreadyInSlot", Box(462, 580, 240, 60), "已在另一个槽位\nAlready in the other slot");
}

void BuildAvatarEditor(ManageDialog& dialog) {
  auto& editor = AddChooser<AvatarUI>(dialog, "Outfit", dialog.CanvasAvatar, 48);
  editor.distanceCam = 2.8f;
  Node& screen = *dialog.CanvasAvatar;
  AddHeading(screen, "外观 Outfit");
  AddCancel(screen).Clicked.Subscribe(editor, [&editor] { editor.OnClickSave(false); });
  Button& save = AddSave(screen);
  save.Clicked.Subscribe(editor, [&editor] { editor.OnClickSave(true); });
  // The warning is a child of the save button and covers all of it, so it replaces the button's
  // face while shown and disappears with the button.
  editor.SaveOkGO = AddPanel(save.Object(), "Warning", Inset(), theme::Bad).Object();
  AddLabel(*editor.SaveOkGO, "Text", Inset(6), "含未解锁物品，不会保存\nLocked items are not saved",
           {.Size = 19, .Bold = true});

  // Rows are 94 apart and 84 high, leaving gaps of 10: row 0 starts at 96, row 1 at 190, row 2 at
  // 284 and row 3 at 378.
  const auto left = [](int row) { return Box(20, 96 + row * 94, SideWidth, StepperHeight); };
  const auto right = [](int row) { return RightBox(20, 96 + row * 94, SideWidth, StepperHeight); };
  // Each control ties four things together: the field for its card, the body point for its line,
  // the field for its scale and the method its arrows call. Hair and HairColour share the point
  // "hair", so both lines lead to the same place.
  editor.HairGO = AddOutfitControl(screen, editor, "Hair", "发型\nHair", "hair", left(0), editor.HairSlider,
                                   &AvatarUI::OnClickHair);
  editor.ColorGO = AddOutfitControl(screen, editor, "HairColour", "发色\nColour", "hair", left(1), editor.ColorSlider,
                                    &AvatarUI::OnClickColorChange);
  editor.FaceGO = AddOutfitControl(screen, editor, "Skin", "肤色\nSkin", "face", left(2), editor.FaceSlider,
                                   &AvatarUI::OnClickFace);
  editor.PantGO = AddOutfitControl(screen, editor, "Trousers", "裤子\nTrousers", "bodybottom", left(3),
                                   editor.PantSlider, &AvatarUI::OnClickBodyBottom);
  editor.CapGO =
      AddOutfitControl(screen, editor, "Cap", "帽子\nCap", "cap", right(0), editor.CapSlider, &AvatarUI::OnClickCap);
  editor.GlassGO = AddOutfitControl(screen, editor, "Glasses", "眼镜\nGlasses", "glass", right(1), editor.GlassSlider,
                                    &AvatarUI::OnClickGlass);
  editor.BodyGO =
      AddOutfitControl(screen, editor, "Top", "上衣\nTop", "body", right(2), editor.BodySlider, &AvatarUI::OnClickBody);
  // The panel takes the place of the fourth row on the right, at 96 + 3 × 94 = 378, so another
  // control there would collide with it.
  AddLockPanel(screen, RightBox(20, 378, SideWidth, 236), editor, true);

  for (const bool male : {true, false}) {
    // The buttons stand side by side: the first ends at 20 + 146 = 166 and the second starts at
    // 174.
    Button& gender =
        AddButton(screen, male ? "Male" : "Female", At(Align::BottomLeft, {male ? 20.f : 174.f, 18}, {146, 72}),
                  {.Icon = male ? "male" : "female"});
    // The flag is captured by value, since it changes with each pass of the loop.
    gender.Clicked.Subscribe(editor, [&editor, male] { editor.OnClickSex(male); });
    (male ? editor.MaleImg : editor.FemaleImg) = gender.Object().Get<Picture>();
  }
  // Each hint is centred on the row it explains: row 1 starts at 190 and is 84 high, so a hint 60
  // high starts 12 lower, at 202. The next one does the same for row 2, at 284 + 12 = 296.
  editor.Tuto1 = AddHint(screen, "ColourHint", Box(334, 202, 190, 60), "试试另一种发色\nTry a hair colour");
  editor.Tuto2 = AddHint(screen, "SkinHint", Box(334, 296, 190, 60), "再选择肤色\nNow pick a skin");
  editor.Tuto3 =
      AddHint(screen, "SaveHint", At(Align::BottomRight, {-334, 24}, {190, 60}), "完成后保存\nSave when done");
}

}  // namespace content
