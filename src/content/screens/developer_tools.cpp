/*
 * Builds two sets of developer controls: a panel over the running game, and a debug screen for the
 * main menu. The game panel hands DEBUGMAP the parts of the world it works on, then fills itself
 * with keys, sliders and toggles that call DEBUGMAP, ManageDialog or AirplaneMaps. The menu screen
 * does the same around a DebugActivator. Both lay their keys out with Keypad, and most of the code
 * is wiring: nothing acts until a control is used.
 */
#include "content/screens/furniture.h"
#include "content/screens/screens.h"
#include "engine/render/camera.h"
#include "engine/render/terrain.h"
#include "game/core/airplane_maps.h"
#include "game/core/developer/authoring_aids.h"
#include "game/core/developer/debug_activator.h"
#include "game/core/developer/debug_map.h"
#include "game/core/hud/map_gui.h"
#include "game/core/manage_dialog.h"
#include "game/core/ranks/hidden_stars.h"
#include "game/menus/menu46.h"
#include "game/menus/widgets.h"
#include "game/player/control_manager.h"
#include "game/player/input/buttons.h"
#include "game/vehicles/vehicle_physics.h"
#include "game/world/debris.h"
#include "game/world/weather_change.h"

namespace content {
namespace {

/// Lays small buttons out in rows.
class Keypad {
 public:
  // The Keypad is only a builder: the group, its grid and the buttons belong to the parent's tree
  // and stay when the Keypad goes out of scope.
  Keypad(Node& parent, const Slot& slot, Vec2 cell, int columns) : node(AddGroup(parent, "Keys", slot)) {
    auto& grid = node.Add<Grid>();
    grid.Cell = cell;
    grid.Spacing = {8, 8};
    grid.Columns = columns;
  }

  // The text also serves as the node's name. The slot is left empty because the grid decides where
  // each button goes and how large it is.
  Button& Add(const char* text) {
    return AddButton(node, text, Centred({}), {.Text = text, .Tint = theme::Raised, .TextSize = 20});
  }
  template <class Owner, class Handler>
  Button& Add(const char* text, Owner& owner, Handler handler) {
    // Handler may be a method of Owner or a lambda without arguments; it is passed on to Subscribe
    // unchanged.
    Button& button = Add(text);
    button.Clicked.Subscribe(owner, handler);
    return button;
  }

 private:
  Node& node;
};

/// Adds the component to `node`, or takes it off again.
template <class Tool>
Ref<Tool> Switch(Node& node) {
  // Returns the new component when it was absent, and an empty reference when it was present and
  // has been removed. Callers can thus set up a tool only on the press that turns it on.
  const Ref<Tool> running = node.Get<Tool>();
  if (!running) return node.Add<Tool>();
  running->Destroy();
  return {};
}

void CaptureIsland(Node& parent) {
  // The camera hangs 2000 above the origin and is pitched by 90 degrees to look straight down.
  Node& eye = parent.AddChild("IslandCamera").SetPose({{0, 2000, 0}, Quat::Euler(90, 0, 0)});
  auto& camera = eye.Add<Camera>();
  // The camera is disabled so that it does not join the normal drawing; GenerateMap4k sits on the
  // same node and can reach it there.
  camera.SetEnabled(false);
  // An orthographic size counts from the centre of the view to its edge, so half the world's size
  // shows the whole of it.
  camera.OrthographicSize = MapGui::WorldSize / 2;
  // From a height of 2000 this reaches 200 below the zero level, which keeps low ground in the
  // picture.
  camera.FarClip = 2200;
  // Gives this camera its own settings, so that neither fog across the long distance nor shadows
  // mark the map.
  camera.OwnAtmosphere = Atmosphere{.Fog = false, .Shadows = false};
  eye.Add<GenerateMap4k>();
  // The delay leaves GenerateMap4k time to work. Destroying the node at once would take the camera
  // away with it.
  eye.Destroy(0.5f);
}

void AddPanelKeys(Node& body, DEBUGMAP& panel, ManageDialog& dialog, AirplaneMaps& maps) {
  // Four columns need 4 × 148 + 3 × 8 = 616 of the 620 in width. The 32 keys below make 8 rows, 8
  // × 48 + 7 × 8 = 440 of the 460 in height, so one more key would start a ninth row that does not
  // fit.
  Keypad keys(body, Box(16, 16, 620, 460), {148, 48}, 4);
  // These handlers share one signature, which lets a table hold them. The Test entries get their
  // meaning from BuildDeveloperPanel: OnClickTest2 is labelled Water because goTest2 is the water
  // container, so change the two together.
  const std::pair<const char*, void (DEBUGMAP::*)()> handlers[] = {{"Map", &DEBUGMAP::OnClickMAP},
                                                                   {"Stars", &DEBUGMAP::OnClickSTARS},
                                                                   {"Train", &DEBUGMAP::OnClickTRAIN},
                                                                   {"Spawns", &DEBUGMAP::OnClickSPAWN},
                                                                   {"Nature", &DEBUGMAP::OnClickNATURE},
                                                                   {"Roads", &DEBUGMAP::OnClickROAD},
                                                                   {"Traffic", &DEBUGMAP::OnClickTRAFFIC},
                                                                   {"UI", &DEBUGMAP::OnClickUI},
                                                                   {"Terrain", &DEBUGMAP::OnClickTERRAIN},
                                                                   {"Weather", &DEBUGMAP::OnClickWEATHER},
                                                                   {"Missions", &DEBUGMAP::OnClickTest1},
                                                                   {"Water", &DEBUGMAP::OnClickTest2},
                                                                   {"Clouds", &DEBUGMAP::OnClickTest3},
                                                                   {"Minimap", &DEBUGMAP::OnClickTest4},
                                                                   {"Spawner bar", &DEBUGMAP::OnClickTest5},
                                                                   {"+5000 coins", &DEBUGMAP::OnClickAddCoin},
                                                                   {"Cut-away", &DEBUGMAP::OnClickCameraDecroche},
                                                                   {"Notification", &DEBUGMAP::OnClickNotif},
                                                                   {"Rate", &DEBUGMAP::OnClickRate}};
  for (const auto& [text, handler] : handlers) keys.Add(text, panel, handler);
  keys.Add("Celebrate", dialog, &ManageDialog::showAchievement);
  // Twenty keys come before this one and fill five rows, so the minus, Spawn and plus keys start
  // the sixth and stand side by side. A key added or removed above would split them.
  keys.Add("Mission -", panel, &DEBUGMAP::OnClickMissionMoins);
  // The panel keeps this key's label, not the button, and so can rewrite the text.
  panel.MissionSpawn = keys.Add("Spawn", panel, &DEBUGMAP::OnClickSpawn).Object().GetInChildren<Label>();
  keys.Add("Mission +", panel, &DEBUGMAP::OnClickMissionPlus);
  keys.Add("Garage", dialog, &ManageDialog::OnCickGarageBT);
  keys.Add("Win", maps, &AirplaneMaps::ShowWin);
  // The state is checked at the click, so the key does nothing outside a running or ready mission.
  keys.Add("Lose", maps, [&maps] {
    if (Config::IsPlayingOrReady()) maps.ShowLost();
  });
  // The vehicle is looked up on each press, since there may be none yet or a different one by
  // then. The readout is attached to that vehicle, so another one starts without it.
  keys.Add("Speed readout", panel, [] {
    if (const auto vehicle = Config::MyControl->MyVehicle) Switch<Speed>(vehicle->Object());
  });
  keys.Add("Top speed 60", panel, [] {
    if (Config::MyControl->MyVehicle) Config::MyControl->OnClickSetSpeed(60);
  });
  keys.Add("Grass cells", maps, [&maps] { Switch<GrassCreatorDebug>(maps.Object()); });
  // Only the press that adds the tool gets a reference back, so the container is handed over then
  // and the press that removes it skips this.
  keys.Add("Mission map", maps, [&maps] {
    if (const auto aid = Switch<GenerateMap>(maps.Object())) aid->AllMissions = maps.MissionContainer;
  });
  keys.Add("Map 4K", maps, [&maps] { CaptureIsland(maps.Object()); });
  keys.Add("Crash cut-away", maps, [&maps] {
    if (Config::IsPlayingOrReady() && maps.myDestroyedObject) maps.myDestroyedObject->SetNewDestroyObjectBT();
  });
}

void AddPanelSettings(Node& body, DEBUGMAP& panel) {
  float top = 12;
  // std::exchange returns the current row and moves top on by 50 in one step, so rows stack in the
  // order of the calls: sliders at 12, 62 and on to 262, then toggles at 312, 362 and 412. The
  // last ends at 460, inside the panel's 476.
  const auto slider = [&](const char* name, Ref<Label>& value, float low, float high, float start) -> Slider& {
    Node& row = AddGroup(body, name, RightBox(20, std::exchange(top, top + 50), 420, 48));
    AddLabel(row, "Name", Box(0, 0, 110, 48), name, {.Size = 19, .Alignment = Align::Left});
    value = AddLabel(row, "Value", RightBox(0, 0, 64, 48), "",
                     {.Size = 19, .Alignment = Align::Right, .Tint = theme::Gold});
    Slider& control = AddSlider(row, "Slider", Box(126, 0, 214, 48));
    control.MinValue = low;
    control.MaxValue = high;
    // The bounds go in before the start value, so a start such as 3000 meets its own range. The
    // caller subscribes only after this returns, so building the panel runs none of the handlers.
    control.SetValueSilently(start);
    return control;
  };
  slider("Small", panel.SmallTXT, 0, 2, 1).Changed.Subscribe(panel, &DEBUGMAP::ValueChangeSmall);
  slider("Medium", panel.MediumTXT, 0, 2, 1).Changed.Subscribe(panel, &DEBUGMAP::ValueChangeMedium);
  slider("Large", panel.LargeTXT, 0, 2, 1).Changed.Subscribe(panel, &DEBUGMAP::ValueChangeLarge);
  slider("Extra", panel.ExtraTXT, 0, 2, 1).Changed.Subscribe(panel, &DEBUGMAP::ValueChangeExtra);
  slider("Far clip", panel.CameraTXT, 100, 8000, 3000).Changed.Subscribe(panel, &DEBUGMAP::ValueChangeCameraFar);
  panel.sliderRES = slider("Resolution", panel.ResoTXT, 240, 1440, 720);
  // Listens to Released where the other sliders listen to Changed, so the resolution is set once
  // when the slider is let go and not all along the drag.
  panel.sliderRES->Released.Subscribe(panel, &DEBUGMAP::ValueChangeResolution);

  // The first entry spells out std::pair and so fixes the element type; the other two braces are
  // built to match it.
  for (const auto& [name, handler] : {std::pair("Shadows", &DEBUGMAP::ToogleShadows),
                                      {"Post-processing", &DEBUGMAP::TooglePostProcess},
                                      {"Shorter culling on the ground", &DEBUGMAP::ToogleDistanceCullingCoef}}) {
    Toggle& toggle = AddToggle(body, name, RightBox(20, std::exchange(top, top + 50), 420, 48), name);
    toggle.SetOnSilently(true);
    toggle.Changed.Subscribe(panel, handler);
  }
}

/// A button that acts after it has been held down.
void AddHoldButton(Node& parent, const Slot& slot, const char* text, DebugActivator& owner,
                   void (DebugActivator::*action)()) {
  // Pressing and holding is left to LongClickButton, which gets the bar to fill from the left and
  // the bar's node. The action hangs on onLongClick, so an ordinary click does not reach it.
  Node& face = AddPanel(parent, "Hold", slot, theme::Raised).Object();
  auto& hold = face.Add<LongClickButton>();
  hold.fillImage = AddPanel(face, "Fill", Inset(), theme::Accent);
  hold.fillImage->Fill = Picture::FillMode::FromLeft;
  hold.fillGo = hold.fillImage->Object();
  AddLabel(face, "Label", Inset(4), text, {.Size = 20, .Bold = true});
  hold.onLongClick.Subscribe(owner, action);
}

void AddResetButton(Node& parent, const Slot& slot, DebugActivator& owner) {
  Node& group = AddGroup(parent, "Reset", slot);
  // The component stands between the buttons and the reset: Ask calls its OnClick, and the answers
  // call OnYes and OnNo.
  auto& confirm = group.Add<ConfirmClickButton>();
  AddButton(group, "Ask", Inset(), {.Text = "Reset all data", .Tint = theme::Bad, .TextSize = 20})
      .Clicked.Subscribe(confirm, &ConfirmClickButton::OnClick);
  // The box covers the whole group, so while it shows, the two answers take the place of the Ask
  // button.
  confirm.goBox = AddCard(group, "Confirm", Inset(), theme::Night);
  Button& yes = AddButton(*confirm.goBox, "Yes", Between({0, 0}, {0.49f, 1}),
                          {.Text = "Erase", .Tint = theme::Bad, .TextSize = 20});
  Button& no = AddButton(*confirm.goBox, "No", Between({0.51f, 0}, {1, 1}),
                         {.Text = "Keep", .Tint = theme::Raised, .TextSize = 20});
  yes.Clicked.Subscribe(confirm, &ConfirmClickButton::OnYes);
  // Erase calls OnNo as well as OnYes, so whatever Keep does to end the question also happens
  // after a yes.
  yes.Clicked.Subscribe(confirm, &ConfirmClickButton::OnNo);
  no.Clicked.Subscribe(confirm, &ConfirmClickButton::OnNo);
  confirm.btYes = yes.Object();
  confirm.btNo = no.Object();
  // The reset is tied to the confirmation's own event, not to a button, so a press on Erase
  // reaches it only by way of ConfirmClickButton.
  confirm.onLongClick.Subscribe(owner, &DebugActivator::OnClickResetAll);
}

/// A mission tile, with switches for its two states.
void AddTileSample(Node& card) {
  Picture& box = AddPanel(card, "Tile", Box(24, 352, 340, 100), Color::White);
  auto& tile = box.Object().Add<ItemMission>();
  // The tile is assembled by hand: ItemMission gets its box, button, labels and lock one by one,
  // and all are in place before SetEnabled is called below.
  tile.box = box;
  tile.bt = box.Object().Add<Button>();
  tile.bt->Clicked.Subscribe(tile, &ItemMission::OnClickBT);
  tile.nbDPGoal = "1000";
  tile.DPTile = AddLabel(box.Object(), "Title", Band(10, 30), "", {.Size = 20, .Tint = theme::Night});
  tile.DPGoal = AddLabel(box.Object(), "Goal", Band(42, 48), "", {.Size = 36, .Tint = theme::Night, .Bold = true});
  tile.Locked = AddIcon(box.Object(), "lock", Centred({48, 48}), theme::Night).Object();
  // The tile starts closed. The TileEnabled switch passes its state to this same method.
  tile.SetEnabled(false);
  AddToggle(card, "TileEnabled", Box(380, 352, 332, 48), "Sample tile: open")
      .Changed.Subscribe(tile, &ItemMission::SetEnabled);
  AddToggle(card, "TileCurrent", Box(380, 404, 332, 48), "Sample tile: current")
      .Changed.Subscribe(tile, &ItemMission::SetCurrentMission);
}

}  // namespace

void BuildDeveloperPanel(Node& scene, ManageDialog& dialog, AirplaneMaps& maps) {
  // Reads many fields of dialog and maps, such as myMap, myWeather and HiddenStars, and
  // dereferences several at once, so both must be filled first. BuildDialogs therefore calls it
  // last.
  Node& canvas = AddCanvas(scene, "Developer", DeveloperOrder).Object();
  auto& panel = canvas.Add<DEBUGMAP>();
  panel.goALL = AddCard(canvas, "Panel", Centred({1100, 476}, {0, -10})).SetActive(false);
  // The switch sits on the canvas beside the panel, not inside it, so it stays in reach while the
  // panel is hidden.
  AddToggle(canvas, "Open", At(Align::Top, {0, -66}, {136, 40}), "DEV")
      .Changed.Subscribe(panel, &DEBUGMAP::ToogleDebug);
  panel.myWeather = maps.myWeather;
  // These four parts are given by name, while the others are given as nodes, so renaming one of
  // them in the scene must be matched here.
  panel.goMAP = "City";
  panel.goTRAIN = "Train";
  panel.goNATURE = "Nature";
  panel.goROAD = "Roads";
  panel.goTERRAIN = scene.GetInChildren<Terrain>()->Object();
  panel.goSTARS = maps.HiddenStars->Object();
  panel.goSPAWN = maps.SpawnContainer;
  panel.goWEATHER = maps.myWeather->Object();
  panel.goUI1 = dialog.CanvasIngame;
  panel.goUI2 = scene.GetInChildren<ControlManager>()->CanvasAllControl;
  panel.goTest1 = maps.MissionContainer;
  panel.goTest2 = maps.WaterContainer;
  panel.goTest3 = maps.myWeather->CloudsContainer;
  panel.goTest4 = dialog.myMap->Object();
  // This node is made here, since no other builder in this function's arguments supplies it; its
  // two components do the work and the Spawner bar key refers to it.
  panel.goTest5 = scene.AddChild("MissionSpawner");
  panel.goTest5->Add<ActiveInDebug>();
  panel.goTest5->Add<DebugMission>();
  AddPanelKeys(*panel.goALL, panel, dialog, maps);
  AddPanelSettings(*panel.goALL, panel);
}

Node& AddDeveloperScreen(Node& canvas, Menu46& menu) {
  // The activator lives on the About node, so uiAbout must be set before this call.
  auto& activator = menu.uiAbout->Add<DebugActivator>();
  activator.myMenu = menu;
  Node& card = AddDialog(canvas, "Debug", {736, 476}, {"Developer", "bug_report"});
  AddCloseButton(card).Clicked.Subscribe(menu, &Menu46::onClickBack);
  // Two columns fill the width exactly: 2 × 340 + 8 = 688. The buttons added below the grid repeat
  // these columns by hand, at x = 24 and 24 + 340 + 8 = 372.
  Keypad keys(card, Box(24, 92, 688, 160), {340, 72}, 2);
  keys.Add("Debug mode", activator, &DebugActivator::OnClickToggleDebugMode);
  keys.Add("Spawn in HQ", activator, &DebugActivator::OnClickToggleDebugSpawnPoliceStation);
  keys.Add("Low memory", activator, &DebugActivator::OnClickToggleDebugLowMemory);
  keys.Add("FPS counter", activator, &DebugActivator::OnClickToggleFPSShow);
  AddHoldButton(card, Box(24, 252, 340, 72), "Ad inspector (hold)", activator, &DebugActivator::OnClickMediationTest);
  AddResetButton(card, Box(372, 252, 340, 72), activator);
  AddTileSample(card);
  // AddDialog returns the card, but what has to be shown or hidden is the whole screen around it,
  // its parent.
  return *card.Parent();
}

}  // namespace content
