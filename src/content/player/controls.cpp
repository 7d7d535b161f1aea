/*
 * Builds the on-screen controls for walking, car, boat, aircraft and helicopter as nodes under one
 * canvas. Small builders make a round face, attach a control component and give it sprites, sounds
 * and hotkeys; the mode builders place the results and store them in the fields of ControlManager.
 * Button presses leave through OnClick to InputClavier or CameraMove, while sticks, pads and
 * levers are reached through the stored fields. Each mode has its own frame, created inactive, so
 * modes can reuse the same screen places and keys. AddControlCanvases has to run before code that
 * reads those fields, such as AddControlHints.
 */
#include "content/player/controls.h"

#include "content/kit/screen_kit.h"
#include "content/sounds/common_sounds.h"
#include "content/vehicles/panels.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/player/input/buttons.h"
#include "game/player/input/hand_layout.h"
#include "game/player/input/input_clavier.h"
#include "game/player/input/pads.h"
#include "game/vehicles/car/car_helpers.h"

namespace content {
namespace {

constexpr int ControlsOrder = 10;
constexpr float StickSize = 190;
constexpr Color Faint = theme::Text.WithAlpha(0.45f);

/// A box whose middle lies that far in from a bottom corner.
Slot Left(Vec2 middle, Vec2 size) { return {{0, 0}, {0, 0}, {0.5f, 0.5f}, middle, size}; }
// Negates only x, so both helpers take positive distances inwards: Right({160, 150}, size) puts
// the middle 160 left of the right edge and 150 above the bottom.
Slot Right(Vec2 middle, Vec2 size) { return {{1, 0}, {1, 0}, {0.5f, 0.5f}, {-middle.x, middle.y}, size}; }
Vec2 Round(float size) { return {size, size}; }

// Lets the node follow the left-hand setting for walking, which has an id of its own; the car and
// the boat keep the component's default id. Returning the node lets the call wrap a creation in
// place.
Node& MirrorOnFoot(Node& node) {
  node.Add<LeftModeMirrorUI>().IdLeftMode = "lefthand_character";
  return node;
}

/// Shows a key that the router reads by itself, or that is already bound to the widget beneath.
void ShowKey(Node& widget, Key key, const Slot& place = Inset()) {
  AddFrame(widget, "Key", place).Object().Add<Hotkey>(key);
}

// The name, icon, key and highlight of one round control. Name becomes the node's name, and the
// aircraft's "Brake" is later found by that name in AddFlightHints, so a rename has to be made in
// both places.
struct Face {
  const char* Name;
  const char* Icon;
  // With None, AddFace adds no Hotkey. Controls whose key is displayed through ShowKey leave it
  // so.
  Key Shortcut = Key::None;
  // Tints the pressed sprite in AddRound and AddChoice; AddFace on its own ignores it.
  Color Lit = theme::Accent;
};

Node& AddFace(Node& parent, const Slot& slot, const Face& face) {
  Node& node = AddPicture(parent, face.Name, slot, RoundFace(face.Icon)).Object();
  if (face.Shortcut != Key::None) node.Add<Hotkey>(face.Shortcut);
  return node;
}

// Serves widgets that have one off and one on sprite. Both are built from the same icon and differ
// only in tint, so textureOff matches the picture AddFace has already put on the node.
template <class Widget>
Widget& AddRound(Node& parent, const Slot& slot, const Face& face) {
  Widget& widget = AddFace(parent, slot, face).Add<Widget>();
  widget.textureOff = RoundFace(face.Icon);
  widget.textureOn = RoundFace(face.Icon, face.Lit);
  return widget;
}

// Builds on AddRound and adds what a two-state button needs: a sound for each direction and a
// dimmed sprite for when it is disabled. The sound source starts without a clip, as the button
// holds the two clips itself.
CtrlButton& AddSwitch(Node& parent, const Slot& slot, const Face& face) {
  auto& button = AddRound<CtrlButton>(parent, slot, face);
  AddSound(button.Object(), {}, {.Volume = 0.6f});
  button.audioOn = sounds::SwitchOn();
  button.audioOff = sounds::SwitchOff();
  button.textureDesactivate = RoundFace(face.Icon, theme::Glass.WithAlpha(0.2f), Faint.WithAlpha(0.25f));
  return button;
}

Node& AddKnob(Node& parent, float size, std::string_view icon) {
  return AddPicture(parent, "Knob", Centred(Round(size)), RoundFace(icon, theme::Accent.WithAlpha(0.8f))).Object();
}

/// It takes touches some way beyond its ring.
CtrlPadXY& AddStick(Node& canvas, const Slot& slot) {
  // The component sits on the whole slot, not on the ring: a slot of 260 leaves (260 - 190) / 2 =
  // 35 units around the ring that still belong to the stick.
  auto& stick = AddFrame(canvas, "Stick", slot).Object().Add<CtrlPadXY>();
  Node& ring = AddPicture(stick.Object(), "Ring", Centred(Round(StickSize)),
                          Sprite::Layered(Sprite::Disc(), theme::Glass.WithAlpha(0.3f), Sprite::Disc(0.03f), Faint, 1))
                   .Object();
  // The slider area is the ring rather than the larger touch frame, and the knob is a child of the
  // ring, so both are measured in the same frame.
  stick.SliderArea = ring.Get<Frame>();
  stick.Pad = AddKnob(ring, 82, "open_with");
  return stick;
}

// Uses AddFace instead of AddRound because this button has a list of four state sprites, not an
// off and on pair. Aircraft and helicopter each get one, both calling the same method on the one
// camera.
CtrlButtonCamera& AddViewButton(Node& parent, const Slot& slot, CameraMove& camera) {
  auto& button = AddFace(parent, slot, {"View", "videocam", Key::C}).Add<CtrlButtonCamera>();
  AddSound(button.Object(), sounds::Click());
  button.textureState = {RoundFace("videocam"), RoundFace("videocam", theme::Accent),
                         RoundFace("videocam", theme::Good), RoundFace("videocam", theme::Gold)};
  button.OnClick.Subscribe(camera, &CameraMove::ChangeCameraPosition);
  return button;
}

/// A tap acts; held, it offers two entries above itself, moved `aside` to keep clear of its neighbours.
CtrlButtonChoice& AddChoice(Node& parent, const Slot& slot, const Face& face, float aside = 0) {
  auto& button = MirrorOnFoot(AddFace(parent, slot, face)).Add<CtrlButtonChoice>();
  button.textureCh1Off = RoundFace(face.Icon);
  button.textureCh1On = RoundFace(face.Icon, face.Lit);
  // The menu is mirrored as well as its button, since its sideways shift is relative to the button
  // and has to change sides with it.
  button.ChoiceGo = MirrorOnFoot(AddFrame(button.Object(), "Menu", At(Align::Top, {aside, 84}, {256, 72})).Object());
  // Hidden until the button is held; its two entries then offer the keys 1 and 2, which both
  // choice buttons use.
  button.ChoiceGo->SetActive(false);
  for (const int choice : {0, 1}) {
    Button& entry = AddButton(*button.ChoiceGo, Format("Choice{}", choice + 1),
                              At(choice == 0 ? Align::Left : Align::Right, {}, {124, 72}),
                              {.Tint = theme::Raised, .Shortcut = choice == 0 ? Key::Num1 : Key::Num2});
    // The lambda keeps a reference to the button, which is an ancestor of the entry. The choice is
    // captured by value because the loop variable is gone when the click comes.
    entry.Clicked.Subscribe(button, [&button, choice] { button.OnClickChoice(choice); });
    // Pushed in loop order, so index 0 is the left entry and matches the number given to
    // OnClickChoice. The pictures start empty: the grenade button fills them below, the weapon
    // button does not.
    button.AllImageChoice.push_back(AddPicture(entry.Object(), "Picture", Inset(6), {}));
    button.AllImageChoice.back()->KeepAspect = true;
  }
  return button;
}

// The touch rectangle covers the left 55% of the screen at full height, far more than the visible
// knob. It overlaps the walking buttons, so AddFootControls adds it before them.
void AddAimStick(Node& canvas, ControlManager& control) {
  auto& stick = MirrorOnFoot(AddFrame(canvas, "AimStick", Between({0, 0}, {0.55f, 1})).Object()).Add<CtrlPadXYRect>();
  Frame& area = AddFrame(stick.Object(), "Area", Left({290, 250}, Round(200)));
  // Area is anchored to the corner of the touch rectangle, so mirroring the rectangle alone would
  // leave the knob at the wrong end of it.
  MirrorOnFoot(area.Object());
  stick.SliderArea = area;
  stick.Pad =
      AddPicture(area.Object(), "Knob", Centred(Round(84)), RoundFace("gps_fixed", theme::Glass.WithAlpha(0.3f)))
          .Object();
  // The binding belongs to the whole stick, but its label is hidden here and shown on the knob
  // instead, where it moves along with it.
  stick.Object().Add<Hotkey>(Key::MouseRight).ShowsKey = false;
  ShowKey(*stick.Pad, Key::MouseRight);
  control.ctrlAimStickChar = stick;
}

void AddWeaponButtons(Node& group, ControlManager& control, InputClavier& input) {
  control.ctrlShootChar =
      AddRound<CtrlButtonPush>(group, Left({120, 245}, Round(120)), {"Fire", "flare", Key::None, theme::Bad});
  control.ctrlShootChar->OnClick.Subscribe(input, &InputClavier::OnClickShoot);
  // The mouse button is bound without a label; the visible label is Shift, added on the next line.
  control.ctrlShootChar->Object().Add<Hotkey>(Key::MouseLeft).ShowsKey = false;
  ShowKey(MirrorOnFoot(control.ctrlShootChar->Object()), Key::Shift);
  control.ctrlReloadChar = AddRound<CtrlButtonTap>(group, Left({212, 168}, Round(60)), {"Reload", "autorenew"});
  control.ctrlReloadChar->OnClick.Subscribe(input, &InputClavier::OnClickReload);
  ShowKey(MirrorOnFoot(control.ctrlReloadChar->Object()), Key::R);

  CtrlButtonChoice& weapon = AddChoice(group, Left({345, 78}, Round(78)), {"SwitchWeapon", "swap_horiz"});
  // A tap on the button goes to the router, while a pick from the menu goes to the button's own
  // OnClickChoice.
  weapon.OnClick.Subscribe(input, &InputClavier::OnClickSwitchWeapon);
  ShowKey(weapon.Object(), Key::T);
  control.ctrlSwitchWeaponChar = weapon;

  // Y throws at once, so the menu has a key of its own to hold. It opens away from the fire button.
  CtrlButtonChoice& grenade = AddChoice(group, Left({240, 78}, Round(78)), {"Grenade", "whatshot", Key::G}, 70);
  // AddChoice sets only the first pair of sprites from the face, so the second grenade's pair and
  // both menu pictures are supplied here. The shift of 70 keeps the menu off the fire button:
  // centred at 240 + 70 = 310 and 256 wide, it starts at 182, and the fire button ends at 120 + 60
  // = 180. Unshifted it would start at 112 and overlap.
  grenade.textureCh2Off = RoundFace("cloud");
  grenade.textureCh2On = RoundFace("cloud", theme::Accent);
  grenade.AllImageChoice[0]->Image = Sprite::Icon("whatshot");
  grenade.AllImageChoice[1]->Image = Sprite::Icon("cloud");
  grenade.OnClick.Subscribe(input, &InputClavier::OnClickGrenade);
  control.ctrlGrenadeChar = grenade;
}

/// Laid out for the left hand's flag: the stick on the right.
void AddFootControls(Node& canvas, ControlManager& control, InputClavier& input) {
  AddAimStick(canvas, control);
  control.ctrlJoystickChar = AddStick(canvas, Right({160, 150}, Round(260)));
  control.ctrlJoystickChar->AlwaysNormalize = control.ctrlJoystickChar->XAxisNoGravity = true;
  MirrorOnFoot(control.ctrlJoystickChar->Object());

  // Jump and the weapons share this parent, so they can be hidden together. The weapons have a
  // further frame of their own, which can be hidden while jump stays.
  Node& buttons = AddFrame(canvas, "Buttons").Object();
  control.goAllButtonsChar = buttons;
  control.goJumpBTChar =
      AddRound<CtrlButtonTap>(buttons, Left({112, 90}, Round(100)), {"Jump", "keyboard_double_arrow_up"});
  control.goJumpBTChar->OnClick.Subscribe(input, &InputClavier::OnClickJump);
  ShowKey(MirrorOnFoot(control.goJumpBTChar->Object()), Key::Space);
  control.goAllGunsChar = AddFrame(buttons, "Weapons").Object();
  AddWeaponButtons(*control.goAllGunsChar, control, input);

  // Lies outside the Buttons frame, so hiding that frame does not hide it. It covers nearly the
  // same spot as jump and also uses Space, which is why it starts inactive.
  auto& glider = AddRound<CtrlButtonTap>(canvas, Left({130, 130}, Round(130)), {"Glider", "paragliding", Key::Space});
  glider.OnClick.Subscribe(input, [&input] { input.OnClickParaglider(true); });
  control.goParagliderBTChar = MirrorOnFoot(glider.Object()).SetActive(false);
}

// One pad spans both arrows. The arrows are only faces with key labels, without a click handler;
// the touch is handled by the pad, with its own frame as the zero area.
CtrlPadCarX& AddSteeringButtons(Node& parent, const Slot& slot) {
  auto& pad = AddFrame(parent, "Steering", slot).Object().Add<CtrlPadCarX>();
  pad.ZeroArea = pad.Object();
  ShowKey(AddFace(pad.Object(), At(Align::Left, {8, 0}, Round(126)), {"Left", "chevron_left"}), Key::A);
  ShowKey(AddFace(pad.Object(), At(Align::Right, {-8, 0}, Round(126)), {"Right", "chevron_right"}), Key::D);
  return pad;
}

// As with steering, a single pad lies behind two painted pedals. The divider at 0.4 of the height
// is the zero line: of 270 units, 108 lie below it for S and 162 above it for W.
CtrlPadCarY& AddPedals(Node& parent, const Slot& slot) {
  auto& pad = AddFrame(parent, "Pedals", slot).Object().Add<CtrlPadCarY>();
  // Both anchors have the same height, so this frame is a line without thickness that only marks a
  // position.
  pad.ZeroArea = AddFrame(pad.Object(), "Divider", Between({0, 0.4f}, {1, 0.4f})).Object();
  const auto addPedal = [&](const Slot& place, const char* icon, Color tint, Key key) {
    Node& pedal = AddPanel(pad.Object(), "Pedal", place, theme::Glass, 22).Object();
    AddPicture(pedal, "Rim", Inset(), Sprite::RoundedBox(22, 3), Faint);
    AddIcon(pedal, icon, Centred(Round(76)), tint);
    ShowKey(pedal, key);
  };
  // The pedals stop 0.02 short of the divider on either side, a gap of about 11 units in all at a
  // height of 270.
  addPedal(Between({0.05f, 0.42f}, {0.95f, 1}), "keyboard_double_arrow_up", theme::Good, Key::W);
  addPedal(Between({0.05f, 0}, {0.95f, 0.38f}), "keyboard_arrow_down", theme::Bad, Key::S);
  return pad;
}

// Paints the wheel once and reuses the sprite. The frame is raised by 40, so its 250 units reach
// as low as the 170 of the arrows it shares a place with: 110 + 40 - 125 = 25 and 110 - 85 = 25.
CtrlSteerWheel& AddWheel(Node& parent) {
  static const Sprite face = Sprite::Painted(256, 256, [](Vec2 pixel) {
    const Vec2 p = pixel - Vec2{128, 128};
    // The spokes are 26 thick: one bar runs across the full width, and a second one runs from the
    // centre towards negative y only.
    const float radius = p.Length(), spokes = Max(13 - Abs(p.y), p.y < 0 ? 13 - Abs(p.x) : 0);
    // Measures how deep a pixel lies inside the shape, which is a rim from radius 100 to 126, a
    // hub of radius 38 and the spokes. At (60, 0) it is min(66, max(-40, -22, 13)) = 13, so
    // painted; at (60, 40), radius about 72, it is 0, so clear.
    const float solid = Min(126 - radius, std::max({radius - 100, 38 - radius, spokes}));
    // Depth also gives the outline: the first two units take the text colour and deeper pixels the
    // dark fill, or the accent for the small mark on the rim at positive y. The clamped depth in
    // the alpha softens the edge.
    return Lerp(theme::Text, p.y > 98 && Abs(p.x) < 9 ? theme::Accent : theme::Night, solid - 2)
        .WithAlpha(0.75f * Clamp01(solid));
  });
  auto& wheel = AddFrame(parent, "Wheel", Centred(Round(250), {0, 40})).Object().Add<CtrlSteerWheel>();
  wheel.WheelTexture = AddPicture(wheel.Object(), "Picture", Inset(), face).Object();
  return wheel;
}

// Car and boat share these places. In the car they also position the markers for both hands, so a
// change here moves the controls and their markers together.
constexpr Vec2 SteeringPlace{180, 110}, SteeringSize{300, 170}, PedalPlace{112, 160}, PedalSize{140, 270};

void AddCarControls(Node& canvas, ControlManager& control, InputClavier& input) {
  constexpr Vec2 BoostPlace{255, 190}, BoostSize{100, 100};
  auto& layout = canvas.Add<CarUIPatron>();
  // Arrows and wheel are two ways to steer in one place. Both hang under Turn, so moving that
  // frame moves whichever is in use.
  layout.Turn = AddFrame(canvas, "Turn", Left(SteeringPlace, SteeringSize));
  layout.ctrlPadX = control.ctrlTurnBTCar = AddSteeringButtons(layout.Turn->Object(), Inset());
  layout.ctrlWheel = control.ctrlTurnWheelCar = AddWheel(layout.Turn->Object());
  layout.ctrlPadY = control.ctrlGazCar = AddPedals(canvas, Right(PedalPlace, PedalSize));
  layout.Gaz = control.ctrlGazCar->Object().Get<Frame>();

  auto& boost = AddRound<CtrlButtonPush>(canvas, Right(BoostPlace, BoostSize), {"Nitro", "bolt", Key::Space});
  // The same router method serves the aircraft's brake button, so a change to it affects both
  // modes.
  boost.OnClick.Subscribe(input, &InputClavier::OnClickBrake);
  control.goNosButton = boost.Object();
  control.imgNosCar = AddPicture(boost.Object(), "Gauge", Inset(-5), Sprite::Disc(0.14f), theme::Accent);
  control.imgNosCar->Fill = Picture::FillMode::Clockwise;
  control.myDamageCarUI = canvas.Add<DamageCarUI>();
  layout.Brake = boost.Object().Get<Frame>();

  // Empty frames of zero size that mark where each group goes. The prefix names the layout, not
  // the corner: in the Left layout steering is at the left, while pedals and boost are at the
  // right. The controls above are created at the Left markers.
  layout.LeftTurn = AddFrame(canvas, "LeftTurn", Left(SteeringPlace, {}));
  layout.RightTurn = AddFrame(canvas, "RightTurn", Right(SteeringPlace, {}));
  layout.LeftGaz = AddFrame(canvas, "LeftGaz", Right(PedalPlace, {}));
  layout.RightGaz = AddFrame(canvas, "RightGaz", Left(PedalPlace, {}));
  layout.LeftBrake = AddFrame(canvas, "LeftBrake", Right(BoostPlace, {}));
  layout.RightBrake = AddFrame(canvas, "RightBrake", Left(BoostPlace, {}));
  auto& hand = AddFrame(canvas, "Hand").Object().Add<LeftModeMirrorUI>();
  // This node does not move itself. It passes the setting on to CarUIPatron, which arranges the
  // three groups.
  hand.XPosInverse = false;
  hand.Applied.Subscribe(layout, &CarUIPatron::SetLeftMode);
  AddCarPanel(canvas, control);
}

void AddBoatControls(Node& canvas, ControlManager& control) {
  control.ctrlTurnBoat = AddSteeringButtons(canvas, Left(SteeringPlace, SteeringSize));
  control.ctrlGazBoat = AddPedals(canvas, Right(PedalPlace, PedalSize));
  // The boat has no layout component, so each of its two pads mirrors itself.
  control.ctrlTurnBoat->Object().Add<LeftModeMirrorUI>();
  control.ctrlGazBoat->Object().Add<LeftModeMirrorUI>();
  AddBoatPanel(canvas, control);
}

/// `zero` is the share of its travel that lies below the divider.
template <class Lever>
Lever& AddLever(Node& canvas, const Slot& slot, float zero, std::string_view icon) {
  Lever& lever = AddFrame(canvas, "Lever", slot).Object().Add<Lever>();
  // The inset leaves room for the knob at the ends of its travel. For the aircraft's slot of 120
  // by 330 the travel is 52 by 262.
  Frame& travel = AddFrame(lever.Object(), "Travel", Inset(34));
  Node& area = travel.Object();
  // Stretched along the travel and 50 longer, so the track reaches 25 beyond either end, under the
  // knob.
  AddPanel(area, "Track", {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {}, {46, 50}}, theme::Glass, 22);
  lever.SliderArea = travel;
  lever.ZeroArea = AddPanel(area, "Divider", {{0, zero}, {1, zero}, {0.5f, 0.5f}, {}, {30, 5}}, Faint, 2).Object();
  lever.Pad = AddKnob(area, 72, icon);
  return lever;
}

void AddAircraftControls(Node& canvas, ControlManager& control, InputClavier& input, CameraMove& camera) {
  constexpr float Idle = 0.2f;
  control.ctrlPitchRoll = AddStick(canvas, Left({160, 150}, Round(260)));
  control.ctrlPitchRoll->RotatePad = true;
  control.ctrlThrottle = AddLever<CtrlThrottle>(canvas, Right({90, 185}, {120, 330}), Idle, "speed");
  Node& lever = control.ctrlThrottle->Object();
  // PressAt is a share of the whole lever, not of the travel inside it. X at 0.95 is 313.5 of 330
  // units, past the travel's end at 296, so it means full. Z at 0.258 is about 85, next to the
  // divider at 34 + 0.2 * 262 = 86.4. A change to the slot, the inset or Idle calls for new
  // heights.
  for (const auto& [key, height] : {std::pair{Key::X, 0.95f}, {Key::Z, 0.258f}}) {
    auto& shortcut = lever.Add<Hotkey>(key);
    shortcut.PressAt = {0.5f, height};
    shortcut.ShowsKey = false;
    ShowKey(lever, key, Between({0, height - 0.08f}, {1, height}));
  }

  AddRound<CtrlButtonPush>(canvas, Right({225, 75}, Round(92)), {"Brake", "do_not_disturb_on", Key::Space, theme::Bad})
      .OnClick.Subscribe(input, &InputClavier::OnClickBrake);
  // Landing gear and water drop share this slot and the key G. The second starts inactive so that
  // only one of them answers.
  const Slot action = Right({220, 180}, Round(80));
  control.ctrlGears = AddSwitch(canvas, action, {"Gear", "flight_land", Key::G, theme::Good});
  control.ctrlGears->OnClick.Subscribe(input, &InputClavier::OnClickGears);
  control.goActionAircraft = AddFrame(canvas, "Action", action).Object().SetActive(false);
  control.goActionAircraftBT = AddSwitch(*control.goActionAircraft, Inset(), {"DropWater", "water_drop", Key::G});
  control.goActionAircraftBT->OnClick.Subscribe(input, &InputClavier::OnClickActionAircraft);
  control.myCtrlCamera = AddViewButton(canvas, Right({215, 272}, Round(66)), camera);
  AddAircraftPanel(canvas, control);
}

void AddHelicopterControls(Node& canvas, ControlManager& control, InputClavier& input, CameraMove& camera) {
  control.ctrlTurnHeli = AddStick(canvas, Left({160, 150}, Round(260)));
  control.ctrlTurnHeli->RotatePad = true;
  // Zero is in the middle here, with equal travel above and below it. The slot is also wide enough
  // for sideways movement, which Q and E label.
  control.ctrlThrottleHeli = AddLever<CtrlThrottleXY>(canvas, Right({125, 160}, {210, 280}), 0.5f, "height");
  Node& lever = control.ctrlThrottleHeli->Object();
  ShowKey(lever, Key::Shift, At(Align::Top, {}, {110, 30}));
  ShowKey(lever, Key::Control, At(Align::Bottom, {}, {110, 30}));
  ShowKey(lever, Key::Q, At(Align::Left, {}, {30, 50}));
  ShowKey(lever, Key::E, At(Align::Right, {}, {30, 50}));

  // Every helicopter tool reports to the same router method, whichever button was pressed.
  const auto addAction = [&](Node& holder, const Face& face) -> CtrlButton& {
    CtrlButton& button = AddSwitch(holder, Inset(), face);
    button.OnClick.Subscribe(input, &InputClavier::OnClickActionHeli);
    return button;
  };
  // Tool and Trigger occupy the same slot, and their three buttons all use Space, so just one of
  // them should be active at a time.
  const Slot action = Right({292, 105}, Round(96));
  control.goActionHeli = AddFrame(canvas, "Tool", action).Object();
  control.goActionHeliWaterBT = addAction(*control.goActionHeli, {"DropWater", "water_drop", Key::Space});
  control.goActionHeliDockerBT = addAction(*control.goActionHeli, {"Magnet", "link", Key::Space});
  control.goActionHeliDockerBT->CannotSwitchOn = true;
  control.goActionHeliFire = AddFrame(canvas, "Trigger", action).Object();
  control.goActionHeliFireBT = addAction(*control.goActionHeliFire, {"Fire", "rocket_launch", Key::Space, theme::Bad});
  // Read back from the button, so this has to follow addAction, which sets the sprites. The photo
  // pair is stored beside it for the same trigger place.
  control.spriteHeliFireOff = control.goActionHeliFireBT->textureOff;
  control.spriteHeliFireOn = control.goActionHeliFireBT->textureOn;
  control.spriteHeliPhotoOff = RoundFace("photo_camera");
  control.spriteHeliPhotoOn = RoundFace("photo_camera", theme::Accent);
  control.goCameraBTHeli = AddFrame(canvas, "Camera", Right({282, 225}, Round(66))).Object();
  control.myCtrlCameraHeli = AddViewButton(*control.goCameraBTHeli, Inset(), camera);
  AddHeliPanel(canvas, control);
}

}  // namespace

void AddControlCanvases(Node& scene, ControlManager& control, CameraMove& camera) {
  // The router must already be on the control switch's node, as the result is dereferenced at
  // once.
  InputClavier& input = *control.Object().Get<InputClavier>();
  // Everything hangs below this inactive node, the hint canvas included, so nothing is visible
  // until it is activated.
  control.CanvasAllControl = scene.AddChild("Hud").SetActive(false);
  Node& canvas = AddCanvas(*control.CanvasAllControl, "Controls", ControlsOrder).Object();
  // The look pad fills the canvas and is added before the modes, so that their controls come after
  // it in the order of children.
  control.ctrlCenterPad = AddFrame(canvas, "LookPad").Object().Add<CtrlCenterPad>();
  control.ctrlCenterPad->Object().Add<MyControl>();

  const auto addMode = [&](const char* name) -> Node& { return AddFrame(canvas, name).Object().SetActive(false); };
  control.CanvasCharacterControl = addMode("OnFoot");
  control.CanvasCarControl = addMode("Car");
  control.CanvasBoatControl = addMode("Boat");
  control.CanvasAirplaneControl = addMode("Aircraft");
  control.CanvasHeliControl = addMode("Helicopter");
  AddFootControls(*control.CanvasCharacterControl, control, input);
  AddCarControls(*control.CanvasCarControl, control, input);
  AddBoatControls(*control.CanvasBoatControl, control);
  AddAircraftControls(*control.CanvasAirplaneControl, control, input, camera);
  AddHelicopterControls(*control.CanvasHeliControl, control, input, camera);
}

}  // namespace content
