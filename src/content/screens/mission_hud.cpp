/*
 * Builds the overlays for missions and call-outs: progress bar, checklist, scores, typed
 * instructions, phone card, radio button, radar and countdown. The functions create nodes and
 * store references in the game's components, which do the updating; several blocks start hidden.
 * BuildMissionHud and BuildCallOutPhone need dialog.CanvasIngame, while the radio and radar
 * functions attach to a node given by the caller. Sprites and animation graphs that don't vary are
 * static and shared.
 */
#include "content/screens/furniture.h"
#include "content/screens/screens.h"
#include "content/screens/shared_parts.h"
#include "content/sounds/common_sounds.h"
#include "engine/animation/animator.h"
#include "game/core/hud/mission_gui.h"
#include "game/core/manage_dialog.h"
#include "game/core/mission_props.h"
#include "game/core/police/mission_police_ui.h"
#include "game/core/police/police_mission_manager.h"
#include "game/core/police/tool_radio2.h"
#include "game/world/animations.h"
#include "game/world/flashes.h"
#include "game/world/lifetimes.h"

// What shows during a mission or a call-out.
namespace content {
namespace {

// The sound loops because the length of a text isn't known in advance; whoever types the text has
// to start and stop it.
SoundSource& AddTypingSound(Node& parent) {
  SoundSource& typing = AddVoice(parent, "Typing", sounds::Typing(), 0.35f);
  typing.Loop = true;
  return typing;
}

// Works with any class that has CanvasInstruction, InstructionText and audioType. MissionGui uses
// it directly, other speakers through AddInstructionLine.
template <class Speaker>
void AddTypedLine(Node& canvas, Speaker& speaker) {
  Node& panel =
      AddPanel(canvas, "Instruction", At(Align::Top, {0, -92}, {590, 72}), theme::Night.WithAlpha(0.78f)).Object();
  AddPicture(panel, "Speaker", At(Align::Left, {12, 0}, {46, 46}), RoundFace("headset_mic", theme::Accent));
  speaker.CanvasInstruction = Appearing(panel).SetActive(false);
  speaker.InstructionText = AddLabel(panel, "Text", Inset(70, 4, 14, 4), "", {.Size = 22, .Alignment = Align::Left});
  speaker.audioType = AddTypingSound(panel);
}

Sprite Gauge(Color from, Color to) {
  // Blends the two colours from left to right; the brightness starts at 0.85 and changes by 0.025
  // per pixel row, which gives the bar a slight roundness.
  return Sprite::Painted(64, 8, [=](Vec2 p) { return Lerp(from, to, p.x / 64).Shaded(0.85f + p.y * 0.025f); });
}

// Hands the gui a bar, three colours for it, marks for the thresholds and the icons to put beside
// it, so one block can serve different kinds of measure.
void AddProgress(Node& hud, MissionGui& gui) {
  Node& block = AddPanel(hud, "Progress", Box(92, 16, 250, 56), theme::Glass).Object();
  gui.CanvasProgress = block;
  gui.progressBarLabel = AddIcon(block, "speed", At(Align::Left, {10, 0}, {36, 36}));
  // The track clips its children, so the bar and the marks keep to its rounded ends.
  Frame& track = *AddPanel(block, "Track", Inset(56, 17, 14, 17), theme::Night, 8).Object().Get<Frame>();
  track.ClipsChildren = true;
  track.ClipRadius = 8;
  static const Sprite red = Gauge(theme::Bad, theme::Gold), blue = Gauge(theme::Accent, Color::Hex(0x7FE0FF)),
                      white = Gauge(theme::Muted, Color::White);
  gui.spriteJaugeRed = red;
  gui.spriteJaugeBlue = blue;
  gui.spriteJaugeBlanche = white;
  // Both fields refer to the same picture, so a change through either one shows on the same bar.
  gui.progressBar = gui.progressBarJauge = AddPicture(track.Object(), "Bar", Inset(), red);
  gui.progressBar->Fill = Picture::FillMode::FromLeft;

  // Both anchors have x = `share`, and the line is 3 wide and as tall as its parent. A share of
  // 0.7 thus puts it at 70% of the track, whatever the width.
  const auto line = [](Node& parent, const char* name, float share, Color tint) -> Node& {
    return AddPanel(parent, name, {{share, 0}, {share, 1}, {0.5f, 0.5f}, {}, {3, 0}}, tint, 0).Object();
  };
  gui.progressGraduation = AddGroup(track.Object(), "Graduation").SetActive(false);
  // Nine lines, at 0.1 to 0.9; the ends of the track need none.
  for (int step = 1; step < 10; ++step) line(*gui.progressGraduation, "Step", step / 10.f, theme::Night);
  gui.SeuilStarFollow = line(track.Object(), "FollowMark", 0.5f, Color::White);
  gui.SeuilStarSatisfied = line(track.Object(), "SatisfiedMark", 0.7f, Color::White);
  gui.SeuilNearGround = line(track.Object(), "NearGroundMark", 0.3f, Color::White);

  const auto tinted = [](const char* icon, Color tint) {
    return Sprite::Layered(Sprite::Icon(icon), tint, Sprite::Icon(icon), tint, 1);
  };
  // The order must match the list of fields below, because the loop pairs them by position alone.
  // There are nine of each, and a new icon needs its field in the same place.
  static const Sprite icons[] = {tinted("sentiment_very_satisfied", theme::Good),
                                 tinted("sentiment_very_dissatisfied", theme::Bad),
                                 tinted("visibility", theme::Good),
                                 tinted("visibility_off", theme::Bad),
                                 tinted("wifi_tethering", theme::Text),
                                 tinted("warning", theme::Bad),
                                 tinted("speed", theme::Text),
                                 tinted("favorite", theme::Bad),
                                 tinted("water_drop", Color::Hex(0x7FE0FF))};
  const Sprite* icon = icons;
  for (Sprite* field :
       {&gui.spriteContent, &gui.spritePasContent, &gui.spriteDistance, &gui.spritePasDistance, &gui.spriteNearGround,
        &gui.spritePasNearGround, &gui.spriteSpeed, &gui.spriteHealth, &gui.spriteWater})
    *field = *icon++;
}

// Two states show or hide the tick, each started by a trigger of its own name and without a fade.
// The graph holds no node, since Drive is given the box, so one graph can serve several boxes. A
// box must have a child named "Tick".
AnimationGraphPtr TickGraph() {
  static const AnimationGraphPtr shared = [] {
    auto graph = std::make_shared<AnimationGraph>();
    graph->Add({.Name = "Uncheck", .Drive = [](Node& box, float) { box.Find("Tick")->SetLocalScale({}); }});
    graph->Add({.Name = "Check", .Length = 0.35f, .Drive = [](Node& box, float phase) {
                  // The tick shrinks from 2.4 times its size to 1 within 0.35, like a stamp coming
                  // down.
                  box.Find("Tick")->SetLocalScale(Vec3::One * Lerp(2.4f, 1, Ease(phase)));
                }});
    for (const char* state : {"Check", "Uncheck"}) graph->Connect({.To = state, .Trigger = state, .Fade = 0});
    return graph;
  }();
  return shared;
}

void AddChecklist(Node& hud, MissionGui& gui) {
  Node& block = AddPanel(hud, "Checklist", Box(16, 92, 306, 56), theme::Glass).Object();
  gui.CanvasChecklist = block;
  Node& box = AddPicture(block, "Box", At(Align::Left, {12, 0}, {34, 34}), Sprite::RoundedBox(8, 2)).Object();
  // Starts at scale zero, the same as in "Uncheck", so no tick shows before the first trigger.
  AddPicture(box, "Tick", Inset(-3), RoundFace("check", theme::Good)).Object().SetLocalScale({});
  gui.checkAnim = box.Add<Animator>(TickGraph());
  gui.checkListTexte =
      AddLabel(block, "Text", Inset(58, 2, 8, 2), "", {.Size = 22, .Alignment = Align::Left, .Bold = true});
}

// Builds the call-out card for all its stages at once. Message and Status overlap, as do Reward
// and Progress, and Close lies across Accept and Refuse, so the MissionPoliceUI has to show the
// set that suits the stage.
void AddPhone(Node& panel, PoliceMissionManager& police) {
  Node& card = AddTitledCard(panel, "Phone", Box(92, 16, 440, 340), {"", "call", theme::Bad});
  auto& phone = card.Add<MissionPoliceUI>();
  police.myPolicePhoneUI = phone;
  phone.call911Title = card.Find("Title")->Get<Label>();
  phone.call911Title->Object().Get<Frame>()->SetExtraSize({-100, 52}).SetOffset({32, -10});
  phone.call911Title->FontSize = 24;
  phone.call911Explication =
      AddLabel(card, "Message", Band(82, 132, 24), "", {.Size = 20, .Alignment = Align::TopLeft});
  phone.call911CashPrice =
      AddLabel(card, "Reward", Band(214, 36, 24), "", {.Size = 24, .Alignment = Align::Left, .Bold = true});
  phone.call911AnalyseData = AddLabel(card, "Status", Band(110, 90, 24), "", {.Size = 28});
  phone.ProgresseBar = AddBar(card, "Progress", Band(214, 22, 50));
  // The parent is kept as well, so that the whole bar can be switched and not just its fill.
  phone.Progress = phone.ProgresseBar->Object().Parent();
  phone.audioTypeWriter = AddTypingSound(card);

  Button& accept = AddButton(card, "Accept", At(Align::BottomRight, {-20, 18}, {230, 62}),
                             {.Text = "接受", .Icon = "call", .Tint = theme::Good, .Shortcut = Key::Return});
  // The accept button pulses between its own green and a brighter one, while the animator below
  // swaps the emblem between two phone icons.
  auto& glow = accept.Object().Add<ColorLerpUI>();
  glow.col1 = theme::Good;
  glow.col2 = theme::Good.Shaded(1.3f);
  glow.Hz = 6;
  auto& ringing = card.Add<SpriteAnimator>();
  ringing.myImage = card.Find("Emblem/Icon")->Get<Picture>();
  ringing.allSprite = {Sprite::Icon("call"), Sprite::Icon("phone_in_talk")};
  ringing.TimeInterval = 0.4f;
  // Refuse spans 20 to 178 and Accept 190 to 420 of the card's 440, which leaves 12 between them.
  Button& refuse = AddButton(card, "Refuse", At(Align::BottomLeft, {20, 18}, {158, 62}),
                             {.Text = "拒绝", .Icon = "call_end", .Tint = theme::Bad, .Shortcut = Key::Backspace});
  Button& close = AddButton(card, "Close", At(Align::Bottom, {0, 18}, {230, 62}),
                            {.Text = "关闭", .Icon = "call_end", .Tint = theme::Raised, .Shortcut = Key::Return});
  // The state is checked at the moment of the click, so a call can't be accepted outside play.
  // Refusing and closing have no such condition.
  accept.Clicked.Subscribe(police, [&police] {
    if (Config::IsPlayingOrReady()) police.OnClickAcceptMission();
  });
  // Closing the card after a failed search goes through the same handler as refusing.
  for (Button* button : {&refuse, &close})
    button->Clicked.Subscribe(police, &PoliceMissionManager::OnClickRefuseMission);
  phone.btAccept = accept.Object();
  phone.btRefuse = refuse.Object();
  phone.btCloseNotFOund = close.Object();
  phone.txtAccept = accept.Object().GetInChildren<Label>();
  phone.txtCloseNotFound = close.Object().GetInChildren<Label>();
}

}  // namespace

// The template above is local to this source, so other screens come through here with an
// Instructor.
void AddInstructionLine(Node& canvas, Instructor& instructor) { AddTypedLine(canvas, instructor); }

void BuildMissionHud(ManageDialog& dialog) {
  Node& hud = AddGroup(*dialog.CanvasIngame, "MissionHud").SetActive(false);
  auto& gui = hud.Add<MissionGui>();
  dialog.myMissionGui = gui;
  AddProgress(hud, gui);
  AddChecklist(hud, gui);
  AddTypedLine(hud, gui);

  // The grid sets out the two score panels with a cell of 226 by 64 and a space of 10, so the full
  // width is 462 of the 480.
  Node& scores = AddGroup(hud, "Scores", At(Align::Top, {0, -16}, {480, 64}));
  auto& row = scores.Add<Grid>();
  row.Cell = {226, 64};
  row.Spacing = {10, 0};
  row.FitContent = true;
  // Stores the panel in `block` for switching and returns the label for the text. Wrapping is off,
  // so a long score stays on one line.
  const auto score = [&](const char* name, Ref<Node>& block) -> Label& {
    block = AddPanel(scores, name, Centred(row.Cell), theme::Glass).Object();
    Label& label = AddLabel(*block, "Text", Inset(8, 2, 8, 2), "", {.Size = 25, .Bold = true});
    label.Wrap = false;
    return label;
  };
  gui.scoreTexte = score("Score", gui.CanvasLabel);
  gui.scoreTexte2 = score("Score2", gui.CanvasLabel2);

  // Starts at the same corner as the checklist, so the two are not meant to show together. AddChip
  // returns the label, and the panel and icon are reached from it by way of its parent.
  gui.txtLabel3 = AddChip(hud, "OverFire", Box(16, 92, 130, 56), Sprite::Icon("local_fire_department"));
  gui.CanvasLabel3 = gui.txtLabel3->Object().Parent();
  gui.spriteLabel3 = gui.CanvasLabel3->Find("Icon")->Get<Picture>();
  // Comes last, when the label, panel and icon fields are set.
  gui.SetLabel3(false);
}

void BuildCallOutPhone(ManageDialog& dialog) {
  // The manager sits under the dialog and not under the panel, so hiding the call-out panel
  // doesn't deactivate it.
  auto& police = dialog.Object().AddChild("PoliceMissionManager").Add<PoliceMissionManager>();
  police.InstructionBegin = AddVoice(police.Object(), "Ring", sounds::PhoneRing(), 0.7f);
  police.InstructionEnd = AddVoice(police.Object(), "HangUp", sounds::SwitchOff());
  Node& panel = AddGroup(*dialog.CanvasIngame, "CallOut").SetActive(false);
  dialog.PoliceMissionUI = panel;
  // This group and the four inside it are left empty here; they give the manager separate nodes to
  // switch and fill.
  police.MissionUI = AddGroup(panel, "CallOutHud");
  police.ArrestProgressUI = AddGroup(*police.MissionUI, "ArrestProgress");
  police.GoAProgressUI = AddGroup(*police.MissionUI, "GoAProgress");
  police.RadarUI = AddGroup(*police.MissionUI, "Radar");
  police.BeaconSideUI = AddGroup(*police.MissionUI, "BeaconSide");
  AddInstructionLine(panel, police);
  AddPhone(panel, police);
}

// Turns an existing button into the radio. A picture is added just when the button has none, so
// the function accepts both kinds. The invitation and the busy hint share the slot above the
// button, so they should take turns.
ToolRadio2& MakeRadio(Node& button) {
  auto& radio = button.Add<ToolRadio2>();
  radio.textureOff = RoundFace("settings_remote");
  radio.textureOn = RoundFace("settings_remote", theme::Bad);
  if (!button.Get<Picture>()) button.Add<Picture>();
  button.Get<Picture>()->Image = radio.textureOff;
  button.Add<Hotkey>(Key::Tab);
  AddSound(button, sounds::Beep(), {.Volume = 0.35f});
  radio.audioRadio = AddVoice(button, "Voice", {}, 0.6f);
  // Voices 0 to 3 ask for a mission and voices 4 to 7 announce one.
  for (int voice = 0; voice < 4; ++voice) {
    radio.audioAskMission.push_back(sounds::RadioChatter(voice));
    radio.audioLaunchMission.push_back(sounds::RadioChatter(4 + voice));
  }
  // Anchored at the middle of the button's top edge with the pivot at the hint's own bottom, so
  // the hint stands 12 above the button at any button size.
  const Slot above{{0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 12}, {190, 52}};
  radio.TutoRadio = AddGroup(button, "Invitation");
  Throbbing(AddPicture(*radio.TutoRadio, "Ring", Inset(-7), Sprite::Disc(0.1f), theme::Gold).Object(), 0.1f);
  radio.TutoLabel = AddHint(*radio.TutoRadio, "Label", above, "点击接警\nTap for a call-out");
  radio.TutoMissionBusy = AddHint(button, "Busy", above, "任务进行中\nAlready on a job");
  radio.DebugText = AddLabel(button, "Countdown", At(Align::Bottom, {}, {60, 22}), "", {.Size = 16, .Outlined = true});
  return radio;
}

RadarSystem& AddRadar(Node& canvas) {
  constexpr Color Phosphor = Color::Hex(0x55F08C);
  // Paints the beam with its trail. `behind` is the angle from the positive y axis towards
  // negative x: 0 is brightest, 40 has a quarter of the strength and from 80 on nothing shows. The
  // last factor cuts the picture off at 0.97 of the radius, with a soft edge about one pixel wide.
  static const Sprite sweep = Sprite::Painted(96, 96, [=](Vec2 pixel) {
    const Vec2 p = pixel / 48 - Vec2(1, 1);
    const float behind = Repeat(-std::atan2(p.x, p.y) * RadToDeg, 360);
    return Phosphor.WithAlpha(0.65f * Square(Clamp01(1 - behind / 80)) * Clamp01((0.97f - p.Length()) * 48));
  });
  Node& screen =
      AddPicture(canvas, "Radar", RightBox(212, 176, 150, 150), Sprite::Disc(), Color::Hex(0x06261A, 0.85f)).Object();
  // Insets of 0, 25 and 50 in a screen of 150 give radii of 75, 50 and 25. The thickness is a
  // share of the radius, so 2 / radius keeps the lines equally thick.
  for (const float inset : {0.f, 25.f, 50.f})
    AddPicture(screen, "Ring", Inset(inset), Sprite::Disc(2 / (75 - inset)),
               Phosphor.WithAlpha(inset == 0 ? 0.9f : 0.3f));
  auto& radar = screen.Add<RadarSystem>();
  radar.RadarLineSpeed = 180;
  radar.RadarLine = AddPicture(screen, "Sweep", Inset(), sweep).Object();
  AddPicture(screen, "Player", Centred({16, 16}), emblems::Arrow());
  radar.TargetRect = AddPicture(screen, "Target", Centred({16, 16}), Sprite::Disc()).Object();
  // Gold with no opacity, so the colour is set while the pulse starts out invisible.
  radar.PulseColor = theme::Gold.WithAlpha(0);
  AddSound(screen, sounds::HighBeep(), {.Volume = 0.4f});
  return radar;
}

// Returns a recipe that builds a fresh countdown on each use. The animation graph is static, so
// the copies share it.
Template CountDownTemplate() {
  static const AnimationGraphPtr beat = [] {
    auto graph = std::make_shared<AnimationGraph>();
    graph->Add({.Name = "Idle"});
    graph->Add({.Name = "Active", .Drive = [](Node& digit, float phase) {
                  // The digit shrinks into place during the first quarter of a beat and fades out
                  // during the last, so it stands still and readable in between.
                  digit.SetLocalScale(Vec3::One * Lerp(1.7f, 1, Ease(phase * 4)));
                  digit.Get<Frame>()->Opacity = Ease((1 - phase) * 4);
                }});
    graph->Connect({.To = "Active", .Trigger = "Active", .Fade = 0});
    return graph;
  }();
  return {"CountDown", [](Node& root) {
            Node& digit = AddLabel(AsCanvas(root, HudOrder), "Digit", Centred({400, 220}, {0, 70}), "",
                                   {.Size = 160, .Bold = true, .Outlined = true})
                              .Object();
            AddSound(digit, {});
            digit.Add<Animator>(beat);
            auto& countdown = digit.Add<CountDown>();
            countdown.audioCount3 = sounds::Beep();
            countdown.audioCount0 = sounds::HighBeep();
            countdown.allColor = {theme::Bad, Color::Hex(0xFF9A2B), theme::Gold, theme::Good};
            // Placed on the root and not on the digit, so that the whole canvas is removed and
            // nothing is left behind in the scene.
            root.Add<DestroyTime>().timeDestroy = 5;
          }};
}

}  // namespace content
