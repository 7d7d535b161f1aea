/*
 * Builds the in-game interface under one ManageDialog and, in particular, the pause menu and the
 * two performance warnings. BuildDialogs is the entry point: it creates the manager and its
 * canvases, then calls the builders, which hang their screens on those canvases and store them in
 * the manager's fields. The order matters, because later builders read what earlier steps have
 * set.
 */
#include "content/screens/furniture.h"
#include "content/screens/screens.h"
#include "content/screens/service_parts.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/core/developer/fps.h"
#include "game/core/manage_dialog.h"
#include "game/menus/canvas_fitting.h"
#include "game/menus/pause_gui.h"
#include "game/menus/widgets.h"

namespace content {
namespace {

// The settings column ends at 400 + 480 = 880. Its backing panel starts 24 to the left and is 44
// wider, so it runs from 376 to 900 and leaves 24 of the card's 924.
constexpr float SettingsLeft = 400, SettingsWidth = 480;
constexpr LabelStyle SettingLabel{.Size = 22, .Alignment = Align::Left};

/// Keeps the tallest dialog on the screen.
void FitToScreen(Node& canvas) {
  // Must run before the choosers are built, because their headings search upwards for this
  // component.
  auto& fitter = canvas.Add<CanvasManagerSize>();
  fitter.Etalon = AddFrame(canvas, "Etalon", Centred({100, 680}));
  fitter.LimitHeight = AddPicture(canvas, "LimitHeight", Centred({100, 2}), {});
  // Only the picture is switched off: its frame stays as a measure and nothing is drawn.
  fitter.LimitHeight->SetEnabled(false);
  // Despite the name this is a fraction: 0.97 stands for 97 percent.
  fitter.maxHeightPourcent = 0.97f;
  fitter.RefreshAtAwake = true;
}

void AddSteeringChoice(Node& card, PauseGui& pause) {
  // Fills the two sprites of a choice, lit and dim, and starts with the dim one. PauseGui holds
  // both along with the picture and so can swap them when the selection changes. Columns are 88
  // apart: the faces start at 628, 716 and 804, and the last ends at 880 with the settings column.
  const auto choice = [&](const char* name, int column, const char* icon, Sprite& selected, Sprite& other,
                          void (PauseGui::*choose)(bool)) -> Picture& {
    selected = RoundFace(icon, theme::Accent);
    other = RoundFace(icon, theme::Raised, theme::Muted);
    Picture& face = AddPicture(card, name, Box(SettingsLeft + 228 + column * 88, 96, 76, 76), other);
    // Each face passes true, so a click can only choose its own way of steering, never switch it
    // off.
    face.Object().Add<Button>().Clicked.Subscribe(pause, [&pause, choose] { (pause.*choose)(true); });
    return face;
  };
  pause.textControl = AddLabel(card, "Control", Box(SettingsLeft, 96, 220, 76), "", SettingLabel);
  pause.imgCtrlGyro =
      choice("Tilt", 0, "screen_rotation", pause.ctrlGyro1, pause.ctrlGyro2, &PauseGui::onClick_ControlGyro);
  pause.imgCtrlWheel =
      choice("Wheel", 1, "radio_button_checked", pause.ctrlWheel1, pause.ctrlWheel2, &PauseGui::onClick_ControlWheel);
  pause.imgCtrlButton =
      choice("Buttons", 2, "gamepad", pause.ctrlButton1, pause.ctrlButton2, &PauseGui::onClick_ControlButton);
}

void AddSettings(Node& card, PauseGui& pause) {
  AddPanel(card, "Settings", Box(SettingsLeft - 24, 88, SettingsWidth + 44, 388), theme::Night.WithAlpha(0.4f));
  AddSteeringChoice(card, pause);
  pause.optLefthand = AddToggle(card, "LeftHand", Box(SettingsLeft, 184, SettingsWidth, 56), "左手模式 Left-handed");
  pause.optLefthand->Changed.Subscribe(pause, &PauseGui::onClickOptionLefthand);

  pause.textQuality = AddLabel(card, "QualityLabel", Box(SettingsLeft, 256, SettingsWidth, 40), "", SettingLabel);
  pause.sliderQuality = AddSlider(card, "Quality", Box(SettingsLeft + 16, 296, SettingsWidth - 32, 52));
  pause.sliderQuality->Changed.Subscribe(pause, &PauseGui::onClick_Quality);
  // Changed reports while the slider moves and Released when it is let go, so PauseGui can tell a
  // passing value from the final one.
  pause.sliderQuality->Released.Subscribe(pause, &PauseGui::OnClickQualityUp);

  pause.txtAimSensi = AddLabel(card, "SensitivityLabel", Box(SettingsLeft, 364, SettingsWidth, 40), "", SettingLabel);
  Slider& sensitivity = AddSlider(card, "Sensitivity", Box(SettingsLeft + 16, 404, SettingsWidth - 32, 52));
  sensitivity.MinValue = GunsManager::LeastAimSensitivity;
  sensitivity.MaxValue = GunsManager::MostAimSensitivity;
  sensitivity.Step = 0.1f;
  sensitivity.Changed.Subscribe(pause, &PauseGui::OnClickAimSensitivity);
  pause.sliderAimSensitivity = sensitivity;
}

void AddPause(ManageDialog& dialog) {
  // The component sits on the dialog's node, not on the pause card, so it does not go inactive
  // when the card's screen is hidden.
  auto& pause = dialog.Object().Add<PauseGui>();
  dialog.pauseMenu = pause;
  Node& card = AddDialog(*dialog.CanvasMenu, "Pause", {924, 500}, {"暂停 Paused", "pause"});
  dialog.PauseUI = card.Parent();
  AddButton(card, "Resume", Box(24, 88, 328, 84),
            {.Text = "继续 Resume", .Icon = "play_arrow", .Tint = theme::Good, .TextSize = 30, .Shortcut = Key::Return})
      .Clicked.Subscribe(pause, &PauseGui::onClick_Resume);
  Button& retry =
      AddButton(card, "Retry", Box(24, 184, 328, 68), {.Text = "重生", .Icon = "replay", .Tint = theme::Raised});
  retry.Clicked.Subscribe(pause, &PauseGui::onClick_Retry);
  // The label is kept so that PauseGui can change the wording of this button.
  pause.txtRetry = retry.Object().GetInChildren<Label>();
  AddButton(card, "Home", Box(24, 264, 328, 68), {.Text = "主菜单 Home", .Icon = "home", .Tint = theme::Raised})
      .Clicked.Subscribe(pause, &PauseGui::onClick_Home);
  // The crest and the banner share this square, so the faint crest fills the place when no banner
  // covers it. It is centred under the buttons: 122 + 66 = 188 = 24 + 328 / 2.
  const Slot corner = Box(122, 344, 132, 132);
  AddPicture(card, "Crest", corner, emblems::Crest(), Color::White.WithAlpha(0.16f));
  AddPromotionBanner(card, corner, ZAVAdSize::Square);
  AddSettings(card, pause);
}

void AddFrameRateCheck(ManageDialog& dialog) {
  auto& fps = dialog.Object().AddChild("Fps").Add<Fps>();
  // The readout has a canvas of its own under the Fps node, so it does not depend on the dialog
  // canvas being active. The question below does belong to that canvas.
  Node& readout = AddCanvas(fps.Object(), "Readout", DeveloperOrder).Object();
  fps.txtFPS = AddLabel(readout, "Rate", At(Align::BottomLeft, {8, 2}, {140, 28}), "",
                        {.Size = 18, .Alignment = Align::Left, .Tint = theme::Gold, .Outlined = true});
  const Question slow = AddQuestion(*dialog.CanvasMenu, "LowFps", {"性能 Performance", "speed"},
                                    "游戏运行缓慢，要降低画质吗？\nThe game is running slowly. Lower the graphics?");
  slow.Yes->Clicked.Subscribe(fps, &Fps::onClick_FpsIncreasePerf);
  slow.No->Clicked.Subscribe(fps, &Fps::onClick_FpsNo);
  dialog.PauseLowFpsUI = slow.Screen;
}

}  // namespace

void BuildPauseDialogs(ManageDialog& dialog) {
  AddPause(dialog);
  AddFrameRateCheck(dialog);
  // Both answers go to the manager: Yes lets the change of quality through and No cancels it.
  const Question memory =
      AddQuestion(*dialog.CanvasMenu, "LowMemory", {"内存不足 Low memory", "warning", theme::Bad},
                  "提高画质可能导致游戏崩溃，仍要继续吗？\nThis device may run out of memory. Raise it anyway?");
  memory.Yes->Clicked.Subscribe(dialog, &ManageDialog::AllowQualityChangeLowMemory);
  memory.No->Clicked.Subscribe(dialog, &ManageDialog::CancelQualityChangeLowMemory);
  dialog.lowMemoryWarning = memory.Screen;
}

void BuildDialogs(Node& scene, AirplaneMaps& maps) {
  AddToasts(scene);
  // The canvases and the fitter are made before the first builder runs, since the builders
  // dereference CanvasUI, CanvasIngame or CanvasMenu straight away.
  auto& dialog = scene.AddChild("GuiManager").Add<ManageDialog>();
  dialog.CanvasUI = dialog.Object().AddChild("CanvasUI");
  dialog.CanvasIngame = AddCanvas(*dialog.CanvasUI, "Hud", HudOrder).Object();
  // The dialog canvas starts inactive, so everything built on it stays out of sight until it is
  // activated.
  dialog.CanvasMenu = AddCanvas(*dialog.CanvasUI, "Dialogs", DialogOrder).Object().SetActive(false);
  dialog.CanvasMenu->Add<UIActive>();
  FitToScreen(*dialog.CanvasMenu);
  dialog.goAddCoins = RoamingCoinsPopup();

  BuildMissionHud(dialog);
  BuildHud(dialog, maps);
  BuildCallOutPhone(dialog);
  BuildVehicleChooser(dialog);
  BuildWeaponLoadout(scene, dialog);
  BuildAvatarEditor(dialog);
  BuildResultScreens(dialog);
  BuildPauseDialogs(dialog);
  BuildRankScreen(scene, dialog);
  dialog.CanvasShop = AddShop(AddCanvas(*dialog.CanvasUI, "ShopCanvas", ShopOrder).Object());
  // Comes last because the panel collects references to the HUD, the map and other parts that the
  // calls above put in place.
  BuildDeveloperPanel(scene, dialog, maps);
}

}  // namespace content
