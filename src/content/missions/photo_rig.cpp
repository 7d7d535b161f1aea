/*
 * Assembles the photo equipment out of nodes and components, and marks the places where photos are
 * wanted. AddPhotoRig makes one node with a PhotoSystem and fills in that component's speeds,
 * camera, flash, sounds and controls. The camera and the canvas are built inactive, and the
 * canvas's two round buttons call back into the same PhotoSystem, one to shoot and one to close.
 * AddPhotoSpot needs no rig: it turns a node that the caller has placed into a trigger with its
 * markers.
 */
#include "content/kit/screen_kit.h"
#include "content/kit/synth.h"
#include "content/missions/equipment.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "game/missions/flying/photography.h"
#include "game/player/input/buttons.h"
#include "game/player/input/pads.h"
#include "game/world/billboards.h"
#include "game/world/flashes.h"

namespace content {
namespace {

constexpr int AboveControls = 15;   // the canvas's order
constexpr float StartingTilt = 45;  // degrees; the camera looks 10 less than that below the horizon

// Synthesised on the first call and then kept, so turning and zooming share one clip. At 180 Hz,
// half a second holds 90 whole cycles, which lets the end run into the start without a click; a
// change of pitch or length has to keep that number whole.
Sound MotorLoop() {
  static const Sound sound = SynthLoop(
      0.5f, [](Track& track) { track.Add(Tone{.Hz = 180, .Shape = Wave::Saw, .LowPass = 900}); }, 0.3f);
  return sound;
}

// Begins with the loop's own pitch, wave and filter and falls to 70 Hz, so it passes for the same
// motor running down.
Sound MotorStop() {
  static const Sound sound = Synth(
      0.2f,
      [](Track& track) { track.Add(Tone{.Hz = 180, .EndHz = 70, .Shape = Wave::Saw, .Decay = 0.07f, .LowPass = 900}); },
      0.3f);
  return sound;
}

CtrlPadXY& AddPad(Node& canvas, const char* name, const Slot& slot, const char* icon) {
  Node& area = AddPanel(canvas, name, slot, theme::Glass, 40).Object();
  auto& pad = area.Add<CtrlPadXY>();
  pad.SliderArea = area.Get<Frame>();
  pad.Pad = AddPicture(area, "Knob", Centred({76, 76}), RoundFace(icon, theme::Accent)).Object();
  pad.XAxisNoGravity = true;
  return pad;
}

// Built hidden, as a child of its button, so it is placed relative to the button; the rig keeps
// the returned node in order to show it.
Node& AddHint(Node& button, const char* text) {
  Node& hint = AddPanel(button, "Hint", At(Align::Left, {-200, 0}, {190, 44}), theme::Gold).Object();
  AddLabel(hint, "Text", Inset(4), text, {.Size = 22, .Tint = theme::Night, .Bold = true});
  return hint.SetActive(false);
}

void AddViewfinder(Node& canvas) {
  const Color line = Color::White.WithAlpha(0.7f);
  AddPicture(canvas, "Finder", Centred({620, 400}), Sprite::RoundedBox(18, 2), line);
  AddPicture(canvas, "Cross", Centred({44, 2}), {}, line);
  AddPicture(canvas, "Cross", Centred({2, 44}), {}, line);
}

void AddScreen(PhotoSystem& rig) {
  Node& canvas = AddCanvas(rig.Object(), "Photo screen", AboveControls).Object().SetActive(false);
  rig.myCanvas = canvas;
  AddViewfinder(canvas);
  rig.RedTarget = AddIcon(canvas, "crop_free", Centred({96, 96})).Object();
  rig.ctrlMove = AddPad(canvas, "Photo turn", At(Align::BottomLeft, {40, 40}, {220, 220}), "open_with");
  rig.ctrlZoom = AddPad(canvas, "Photo zoom", At(Align::BottomRight, {-200, 40}, {90, 220}), "zoom_in");
  // This pad is 90 wide and 220 high, and only the vertical movement counts.
  rig.ctrlZoom->ForceXZero = true;

  Node& shutter = AddPicture(canvas, "Shutter", At(Align::BottomRight, {-40, 270}, {130, 130}),
                             RoundFace("photo_camera", theme::Bad))
                      .Object();
  rig.ctrlPhoto = shutter.Add<CtrlButton>();
  rig.ctrlPhoto->textureOn = RoundFace("photo_camera", theme::Bad);
  rig.ctrlPhoto->textureOff = RoundFace("photo_camera");
  rig.ctrlPhoto->OnClick.Subscribe(rig, &PhotoSystem::OnClickPhoto);
  shutter.Add<Hotkey>(Key::Return);
  rig.TutoPhoto = AddHint(shutter, "拍照 Shoot");

  Button& close = AddButton(canvas, "Close photo", At(Align::BottomRight, {-60, 425}, {84, 84}),
                            {.Icon = "close", .Tint = theme::Glass, .Shortcut = Key::X, .Round = true});
  close.Clicked.Subscribe(rig, &PhotoSystem::ClosePhotoMode);
  rig.TutoClose = AddHint(close.Object(), "关闭 Close");
}

}  // namespace

PhotoSystem& AddPhotoRig(Node& parent) {
  Node& node = parent.AddChild("Photo rig");
  auto& rig = node.Add<PhotoSystem>();
  rig.angleUp = StartingTilt;
  rig.TurnSpeed = rig.UpSpeed = 16;
  rig.ZoomSpeed = 20;
  // The pivot starts at 45 - 10 = 35 degrees, in step with angleUp above; change both through
  // StartingTilt.
  rig.myCameraPivot = node.AddChild("Pivot", {}, Quat::Euler(StartingTilt - 10, 0, 0));
  Node& eye = rig.myCameraPivot->AddChild("Photo camera").SetActive(false);
  rig.myCamera = eye.Add<Camera>();
  // Whatever is on the player's layer is left out of the picture, so it cannot block the lens.
  rig.myCamera->CullingMask = ~MaskOf(PlayerLayer);
  eye.Add<Listener>();

  // Three metres in front of the lens and a child of it, so the flash turns with the camera. Its
  // flare starts at zero brightness, or it would show before the first shot.
  Node& bulb = eye.AddChild("Flash", {0, 0, 3});
  AddSound(bulb, sounds::Shutter());
  rig.myFlash = bulb.Add<RadarFlash>();
  rig.myFlash->white = bulb.Add<Flare>();
  rig.myFlash->white->Brightness = 0;

  rig.audioTurn1 = MotorLoop();
  rig.audioTurn2 = MotorStop();
  rig.audioTurn = AddSound(node.AddChild("Turning"), MotorLoop());
  rig.audioZoom = AddSound(node.AddChild("Zooming"), MotorLoop(), {.Loop = true});
  rig.audioClic = AddSound(node.AddChild("Locking"), sounds::HighBeep(), {.Volume = 0.5f});
  AddScreen(rig);
  return rig;
}

HeliPhotoSpot& AddPhotoSpot(Node& node, Node& subject, int photos) {
  constexpr float Side = 30;  // metres
  auto& spot = node.Add<HeliPhotoSpot>();
  node.Add<BoxCollider>(Vec3::One * Side).SetTrigger();
  spot.PhotoTaken = photos;
  spot.TargetInit = subject;
  // The trigger is centred on the node and reaches 15 m up and down; the two highlights lie at 12
  // m above and below, just inside it.
  for (const float level : {-0.4f, 0.4f})
    spot.Anim.push_back(AddHighlight(node.AddChild("Level", {0, level * Side, 0}), Side, palette::Sky));
  spot.Anim.push_back(AddPointer(node, 0, 2.5f, palette::Sky));
  return spot;
}

}  // namespace content
