/*
 * Builds the dashboards of the car, boat, helicopter and aircraft canvases out of a few shared
 * helpers. Each panel function lays out one frame at the bottom, then lets the dial helpers paint
 * a face and hand its moving parts to a gauge component, and the switch helpers make round buttons
 * with a sound, a shortcut and a handler. What the game has to reach later is stored in
 * ControlManager or in the ToolLights that LightsOf finds or makes. The boat panel stores nothing
 * in either.
 */
#include "content/vehicles/panels.h"

#include "content/kit/screen_kit.h"
#include "content/screens/shared_parts.h"
#include "content/sounds/common_sounds.h"
#include "content/vehicles/vehicle_sounds.h"
#include "game/player/control_manager.h"
#include "game/player/input/buttons.h"
#include "game/vehicles/car/car_helpers.h"
#include "game/vehicles/helicopter/helicopter_physics.h"
#include "game/vehicles/instruments/instruments.h"
#include "game/vehicles/tools/ladder.h"

namespace content {

namespace {

constexpr float BigDial = 124, SmallDial = 92, SwitchSize = 50;
// The rows start 64 - 8 = 56 apart, so switches 50 high leave a gap of 6 between them.
constexpr float LowRow = 8, HighRow = 64;  // the two rows of switches
constexpr Color Amber = Color::Hex(0xe8961e);

// Items are placed from the panel's bottom middle, so x is 0 in the centre and negative to the
// left.
Slot Along(float x, float y, float size) { return At(Align::Bottom, {x, y}, {size, size}); }

/// A dial's face with `marks` ticks, clockwise from `start` degrees past the top over `sweep`.
Sprite Face(float start, float sweep, int marks) {
  constexpr int Size = 192;
  return Sprite::Painted(Size, Size, [=](Vec2 pixel) {
    const Vec2 p = pixel - Vec2{Size, Size} / 2;
    const float radius = p.Length(), edge = Size / 2.f - 1;
    // Adding 2 before the wrap and taking it off after gives a range of -2 to 358 degrees, so the
    // half of the first tick that lies before `start` is drawn too. A step is half the space
    // between long ticks: the speedometer's 280 degrees with 7 marks give 280 / 14 = 20.
    const float past = Repeat(std::atan2(p.x, p.y) * RadToDeg - start + 2, 360) - 2, step = sweep / (marks * 2);
    const int nearest = RoundToInt(past / step);
    // Even steps get the long, thick tick and odd ones the short, thin one. The angle off the tick
    // is turned into pixels of arc, so a tick is equally wide along its whole length and its sides
    // fade over one pixel.
    const float tick = past < sweep + 2 && radius > edge * (nearest % 2 ? 0.84f : 0.76f) && radius < edge * 0.91f
                           ? Clamp01((nearest % 2 ? 1.3f : 2.1f) - Abs(past - nearest * step) * DegToRad * radius)
                           : 0;
    // `edge` is 95 here, so the accent rim begins at a radius of 91 and is at full strength from
    // 92.
    const Color ground = Lerp(theme::Night.WithAlpha(0.78f), theme::Accent, Clamp01(radius - edge + 4));
    const Color color = Lerp(ground, theme::Text, tick);
    // The alpha falls from full to nothing between half a pixel inside the edge and half a pixel
    // outside it, which smooths the outline and clears the corners of the square.
    return color.WithAlpha(color.a * Clamp01(edge - radius + 0.5f));
  });
}

Node& AddDial(Node& panel, std::string name, float x, float size, Sprite face, std::string caption) {
  Node& dial = AddPicture(panel, std::move(name), Along(x, LowRow, size), std::move(face)).Object();
  AddLabel(dial, "Caption", Centred({size * 0.6f, 16}, {0, size * 0.17f}), std::move(caption),
           {.Size = 12, .Tint = theme::Muted});
  return dial;
}

// The hand hangs on a pivot of no size at the dial's centre, so a gauge turns the needle by
// turning the pivot alone. The hand runs from 4 below the centre to `length` - 4 above it: for a
// length of 52, from -4 to 48. Unturned, it points straight up.
Node& AddNeedle(Node& dial, float length, Color tint = theme::Bad) {
  Node& pivot = AddFrame(dial, "Needle", Centred({0, 0})).Object();
  AddPanel(pivot, "Hand", Centred({4, length}, {0, length / 2 - 4}), tint, 2);
  AddPicture(pivot, "Cap", Centred({11, 11}), Sprite::Disc(), theme::Text);
  return pivot;
}

Label& AddReadout(Node& dial, float size) {
  return AddLabel(dial, "Value", Centred({size * 0.55f, size * 0.26f}, {0, -size * 0.26f}), "0",
                  {.Size = size * 0.21f, .Bold = true});
}

// A `fullScale` of 0, as the helicopter and aircraft panels pass, clears `realSpeed` and leaves a
// curve over inputs from 0 to 1. The face is static and made by the first call, so it must not
// depend on the arguments.
ToolSpeed& AddSpeedometer(Node& panel, float x, float size, float fullScale) {
  static const Sprite face = Face(-140, 280, 7);
  Node& dial = AddDial(panel, "Speedometer", x, size, face, "km/h");
  ToolSpeed& gauge = dial.Add<ToolSpeed>();
  // The needle's zero is at the start of the scale.
  Node& zero = AddFrame(dial, "Zero", Centred({0, 0})).Object().SetLocalAngles({0, 0, 140});
  gauge.rectAiguille = AddNeedle(zero, size * 0.42f);
  gauge.textSpeed = AddReadout(dial, size);
  gauge.realSpeed = fullScale > 0;
  // The curve gives the needle's turn in degrees over the face's sweep of 280. The car's 280 makes
  // that one degree per km/h; the boat's 140 makes it two, so 70 km/h turns the needle 140
  // degrees, to the top. Max keeps the two points apart when `fullScale` is 0.
  gauge.rangeAiguille0100 = Curve::Linear({{0, 0}, {Max(fullScale, 1), 280}});
  return gauge;
}

// The scale goes all the way round from the top, with a long tick every 360 / 10 = 36 degrees. The
// needle's zero is thus straight up, and it needs no turned frame as in AddSpeedometer.
void AddAltimeter(Node& panel, float x) {
  static const Sprite face = Face(0, 360, 10);
  Node& dial = AddDial(panel, "Altimeter", x, SmallDial, face, "高度 m");
  ToolAltitude& gauge = dial.Add<ToolAltitude>();
  gauge.rectAiguille = AddNeedle(dial, SmallDial * 0.42f, theme::Gold);
  gauge.textAltitude = AddReadout(dial, SmallDial);
}

// The gauge is given only the card, which carries the sky, the earth and the rungs. The wings and
// the rim belong to the window, so they stay still while the card moves, and they are added after
// it to lie on top.
void AddHorizon(Node& panel, float x) {
  Frame& window = AddFrame(panel, "Horizon", Along(x, LowRow, SmallDial));
  window.ClipsChildren = true;
  window.ClipRadius = SmallDial / 2;
  Node& card = AddFrame(AddFrame(window.Object(), "Middle").Object(), "Card", Centred({0, 0})).Object();
  // Sky and earth meet at the card's origin. At 320 a side they are far larger than the window of
  // 92, which keeps their outer edges out of view as the card turns and slides.
  AddPicture(card, "Sky", Centred({320, 320}, {0, 160}), {}, Color::Hex(0x3f97e8));
  AddPicture(card, "Earth", Centred({320, 320}, {0, -160}), {}, Color::Hex(0x8a5a32));
  // The middle rung is the horizon itself, 320 wide. Those one step away are 14 + 6 = 20 wide and
  // those two steps away 28 + 6 = 34.
  for (int step = -2; step <= 2; ++step)
    AddPicture(card, "Rung", Centred({step == 0 ? 320.f : 14.f * std::abs(step) + 6, 1.5f}, {0, step * 12.f}), {});
  for (const float side : {-1.f, 1.f})
    AddPanel(window.Object(), "Wing", Centred({24, 4}, {side * 19, 0}), theme::Gold, 2);
  AddPicture(window.Object(), "Rim", Inset(), Sprite::Disc(0.05f), theme::Accent);
  ToolHorizontal& gauge = window.Object().Add<ToolHorizontal>();
  gauge.rectCompass = card;
  // This goes with the spacing of the rungs: 12 / 1.2 makes 10 units of pitch from one to the
  // next, so a change to either number calls for a change to the other.
  gauge.pitchToYRatio = 1.2f;
}

// One dial holds two needles, damage in green and fuel in gold, each with an icon of its own
// colour on its side. The whole dial is also the button that asks for a repair.
void AddDamageGauge(Node& panel, float x) {
  static const Sprite face = Face(-130, 260, 4);
  Node& dial = AddDial(panel, "Repair", x, SmallDial, face, "");
  AddIcon(dial, "build", Centred({15, 15}, {-22, 0}), theme::Good);
  AddIcon(dial, "local_gas_station", Centred({15, 15}, {22, 0}), theme::Gold);
  ToolDamage& gauge = dial.Add<ToolDamage>();
  gauge.rectAiguilleDamage = AddNeedle(dial, SmallDial * 0.42f, theme::Good);
  gauge.rectAiguilleFuel = AddNeedle(dial, SmallDial * 0.42f, theme::Gold);
  // Taken as a start and a span, the two ranges mirror each other about the top: -130 + 97 = -33
  // on the left, and 33 + 97 = 130 on the right. Their outer ends are the ends of the face's
  // scale.
  gauge.rangeDamage = {-130, 97};
  gauge.rangeFuel = {33, 97};
  gauge.textSpeed = AddReadout(dial, SmallDial);
  dial.Add<Button>().Clicked.Subscribe(gauge, &ToolDamage::OnClickRepareCar);
}

// What sets one switch apart from another. Name becomes the node's name, Key::None leaves the
// shortcut out, and Lit tints the face of the on state only.
struct SwitchLook {
  const char* Name;
  const char* Icon;
  Key Shortcut;
  Color Lit = theme::Accent;
};

// The picture starts with the same plain face as textureOff, so a caller that replaces one must
// replace the other too, as AddEngineGauge does. The click source sits on the switch's own node,
// where AddTowerRadio looks for it.
template <class Switch>
Switch& AddSwitch(Node& panel, const Slot& slot, const SwitchLook& look) {
  Node& node = AddPicture(panel, look.Name, slot, RoundFace(look.Icon)).Object();
  AddSound(node, sounds::Click(), {.Volume = 0.6f});
  if (look.Shortcut != Key::None) node.Add<Hotkey>(look.Shortcut);
  Switch& widget = node.Add<Switch>();
  widget.textureOff = RoundFace(look.Icon);
  widget.textureOn = RoundFace(look.Icon, look.Lit);
  return widget;
}

// `Owner` is deduced from both the object and the method pointer, so the handler must be declared
// in the owner's own class; one inherited from a base would not compile. `Switch` comes first so
// that a call can name it and leave the rest to be deduced.
template <class Switch = CtrlButton, class Owner>
Switch& AddButtonFor(Owner& owner, void (Owner::*handler)(bool), Node& panel, const Slot& slot,
                     const SwitchLook& look) {
  Switch& button = AddSwitch<Switch>(panel, slot, look);
  button.audioOn = sounds::SwitchOn();
  button.audioOff = sounds::SwitchOff();
  button.OnClick.Subscribe(owner, handler);
  return button;
}

Slot Low(float x) { return Along(x, LowRow, SwitchSize); }
Slot High(float x) { return Along(x, HighRow, SwitchSize); }

/// The one set of light switches, which the first panel to need it makes.
ToolLights& LightsOf(ControlManager& control) {
  // The component goes on the control's own node and not on a panel. Each panel fills different
  // fields of it, so the panels can be built in any order.
  if (!control.myLightsTool) control.myLightsTool = control.Object().Add<ToolLights>();
  return *control.myLightsTool;
}

Node& AddDashboard(Node& canvas) { return AddFrame(canvas, "Panel", At(Align::Bottom, {}, {560, 170})).Object(); }

void AddCallOutRadio(Node& panel, float x) {
  MakeRadio(AddFrame(panel, "PoliceRadio", Along(x, LowRow + 6, 80)).Object());
}

void AddTowerRadio(Node& panel, const Slot& slot) {
  ToolRadio& radio = AddSwitch<ToolRadio>(panel, slot, {"TowerRadio", "headset_mic", Key::None, theme::Good});
  // The switch's click is swapped for a beep on the same source. The chatter gets a second source
  // on a child, which starts without a clip.
  radio.Object().Get<SoundSource>()->Clip = sounds::Beep();
  radio.audioRadio = AddSound(radio.Object().AddChild("Speaker"), {}, {.Volume = 0.5f});
  int variant = 0;
  // Each list takes the next two variants: askTakeoff gets 0 and 1, askLand 2 and 3, and so on to
  // uselessRadio with 8 and 9. Reordering the lists changes which chatter each one gets.
  for (auto* clips :
       {&radio.askTakeoff, &radio.askLand, &radio.answerTakeoff, &radio.answerLand, &radio.uselessRadio}) {
    *clips = {sounds::RadioChatter(variant), sounds::RadioChatter(variant + 1)};
    variant += 2;
  }
}

void AddEngineGauge(Node& panel, float x, ControlManager& control) {
  static const Sprite face = Face(-110, 200, 5);
  Node& dial = AddDial(panel, "Engine", x, SmallDial, face, "RPM");
  ToolEngine& gauge = dial.Add<ToolEngine>();
  gauge.rectAiguille = AddNeedle(dial, SmallDial * 0.42f, theme::Good);
  // Start and stop share this place, at 92 + 12 = 104, just above the dial's top at 8 + 92 = 100.
  // Stop is hidden below, so that only one of them shows at first.
  const Slot button = Along(x, SmallDial + 12, 62);
  auto& start = AddButtonFor<CtrlButtonPush>(gauge, &ToolEngine::OnClickStartEngine, panel, button,
                                             {"StartEngine", "power_settings_new", Key::I, theme::Good});
  start.Object().Get<Picture>()->Image = start.textureOff = RoundFace("power_settings_new", theme::Bad);
  auto& stop = AddButtonFor<CtrlButtonPush>(gauge, &ToolEngine::OnClickStopEngine, panel, button,
                                            {"StopEngine", "power_settings_new", Key::O, theme::Bad});
  // Stop rests on the face that start has when lit, so the pair looks like a single button, red
  // while start shows and green while stop does. Start must therefore be made first.
  stop.Object().Get<Picture>()->Image = stop.textureOff = start.textureOn;
  gauge.goBTStart = start.Object();
  gauge.goBTStop = stop.Object().SetActive(false);
  control.myEngineTool = gauge;
}

}  // namespace

void AddCarPanel(Node& canvas, ControlManager& control) {
  Node& panel = AddDashboard(canvas);
  ToolLights& lights = LightsOf(control);
  AddSpeedometer(panel, 0, BigDial, 280);
  AddDamageGauge(panel, -114);
  lights.ctrlButtonIndicatorLCar = AddButtonFor(lights, &ToolLights::OnClickIndicatorLCar, panel, Low(94),
                                                {"IndicatorLeft", "arrow_back", Key::Q, Amber});
  lights.ctrlButtonIndicatorRCar = AddButtonFor(lights, &ToolLights::OnClickIndicatorRCar, panel, Low(150),
                                                {"IndicatorRight", "arrow_forward", Key::E, Amber});
  lights.ctrlButtonLightsCar =
      AddButtonFor(lights, &ToolLights::OnClickLightsCar, panel, High(94), {"Headlights", "lightbulb", Key::L});
  lights.ctrlButtonBeamCar = AddButtonFor<CtrlButtonPush>(lights, &ToolLights::OnClickBeamCar, panel, High(150),
                                                          {"HighBeam", "flare", Key::B});
  // The same button is kept under two references, one in ToolLights and one in the control.
  control.goSirenBT = lights.ctrlButtonSirenCar =
      AddButtonFor(lights, &ToolLights::OnClickSirenCar, panel, Along(222, LowRow + 6, 80),
                   {"Siren", "campaign", Key::H, theme::Bad});
  AddCallOutRadio(panel, -208);

  Picture& bar = AddBar(panel, "DamageBar", At(Align::Bottom, {-114, SmallDial + 14}, {SmallDial, 10}));
  // AddBar returns the fill, whose parent is the track. Hiding the track hides both, and
  // DamageCarUI sits on the track with a reference to the fill.
  Node& track = bar.Object().Parent()->SetActive(false);
  control.myDamageCarUI = track.Add<DamageCarUI>();
  control.myDamageCarUI->Fill = bar;
  control.myDamageCarUI->myGradient = {{0, theme::Bad}, {0.5f, theme::Gold}, {1, theme::Good}};
}

// The control has no name here because the panel gives it no reference to keep.
void AddBoatPanel(Node& canvas, ControlManager&) {
  Node& panel = AddDashboard(canvas);
  AddSpeedometer(panel, 0, BigDial, 140);
  AddCallOutRadio(panel, -110);
}

void AddHeliPanel(Node& canvas, ControlManager& control) {
  Node& panel = AddDashboard(canvas);
  ToolLights& lights = LightsOf(control);
  control.myToolspeedHeli = AddSpeedometer(panel, -98, SmallDial, 0);
  AddHorizon(panel, 0);
  AddAltimeter(panel, 98);
  // The click goes to a HeliEngine that is made on the panel for this button. As in
  // AddEngineGauge, the red face has to be set on both the picture and textureOff.
  control.ctrlEngineHeli =
      AddButtonFor(panel.Add<HeliEngine>(), &HeliEngine::OnClickStartEngine, panel, Along(-190, LowRow + 6, 80),
                   {"HeliEngine", "power_settings_new", Key::I, theme::Good});
  control.ctrlEngineHeli->Object().Get<Picture>()->Image = control.ctrlEngineHeli->textureOff =
      RoundFace("power_settings_new", theme::Bad);
  lights.ctrlButtonLightPositionHeli = AddButtonFor(lights, &ToolLights::OnClickLightPositionHeli, panel, High(176),
                                                    {"PositionLights", "lightbulb", Key::L});
  lights.ctrlButtonLightLandingHeli = AddButtonFor(lights, &ToolLights::OnClickLightLandingHeli, panel, Low(176),
                                                   {"LandingLight", "highlight", Key::B});
  AddCallOutRadio(panel, 244);
  AddTowerRadio(panel, Low(-258));

  LadderButtons& winch = panel.Add<LadderButtons>();
  // The two buttons get a frame of their own, which starts hidden, while LadderButtons stays on
  // the panel and keeps a reference to it. The frame must exist before the buttons, which are
  // placed in it.
  winch.Buttons = AddFrame(panel, "Winch").Object().SetActive(false);
  AddButtonFor<CtrlButtonPush>(winch, &LadderButtons::OnHoldDown, *winch.Buttons, Along(42, SmallDial + 16, SwitchSize),
                               {"LadderDown", "vertical_align_bottom", Key::J});
  AddButtonFor<CtrlButtonPush>(winch, &LadderButtons::OnHoldUp, *winch.Buttons, Along(98, SmallDial + 16, SwitchSize),
                               {"LadderUp", "vertical_align_top", Key::U});
}

// Four dials of 92 stand 96 apart, then three columns of switches of 50 stand 54 apart, so there
// is a gap of 4 throughout. The shortcuts given here are unique within the panel, but L, B and J,
// for example, also serve on others.
void AddAircraftPanel(Node& canvas, ControlManager& control) {
  Node& panel = AddDashboard(canvas);
  ToolLights& lights = LightsOf(control);
  AddEngineGauge(panel, -234, control);
  control.myToolspeed = AddSpeedometer(panel, -138, SmallDial, 0);
  AddHorizon(panel, -42);
  AddAltimeter(panel, 54);
  lights.ctrlButtonLightPosition = AddButtonFor(lights, &ToolLights::OnClickLightPosition, panel, High(132),
                                                {"PositionLights", "lightbulb", Key::L});
  lights.ctrlButtonLightCollision =
      AddButtonFor(lights, &ToolLights::OnClickLightCollision, panel, High(186), {"Strobe", "flare", Key::N});
  lights.ctrlButtonLightLanding =
      AddButtonFor(lights, &ToolLights::OnClickLightLanding, panel, High(240), {"LandingLight", "highlight", Key::B});

  // Doors and seatbelt use AddSwitch alone, so no handler is subscribed here and they carry clips
  // of their own instead of the common on and off sounds. Those have a separate source on a child,
  // since the one on the node holds the click.
  ToolDoors& doors = AddSwitch<ToolDoors>(panel, Low(132), {"Doors", "sensor_door", Key::U, theme::Good});
  doors.audioDoors = AddSound(doors.Object().AddChild("Sound"), {});
  doors.clipDoorsOn = sounds::Thud();
  doors.clipDoorsOff = sounds::Latch();
  control.myDoor = doors;
  ToolSeatbelt& belt =
      AddSwitch<ToolSeatbelt>(panel, Low(186), {"Seatbelt", "airline_seat_recline_normal", Key::J, theme::Good});
  belt.audioSeatBelt = AddSound(belt.Object().AddChild("Sound"), {});
  belt.clipSeatBeltOn = belt.clipSeatBeltOff = sounds::Latch();
  control.mySeatbelt = belt;
  AddTowerRadio(panel, Low(240));
  MakeRadio(AddFrame(panel, "PoliceRadio", Along(-162, SmallDial + 12, 62)).Object());
}

}  // namespace content
