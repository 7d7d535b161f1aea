/*
 * Creates the tutorial hints and stores them in ControlManager's Tuto fields, all inactive until
 * something activates them. A hint is a pulsing outline, usually with a text bubble, added as a
 * child of the control it explains, so it moves and hides with that control. Places of the HUD
 * that belong to no control here get an empty frame to carry the hint on a separate canvas.
 * AddControlHints reads the widgets that AddControlCanvases stored, so it has to run after it.
 */
#include "content/player/hints.h"

#include "engine/animation/animator.h"
#include "game/player/control_manager.h"
#include "game/player/input/buttons.h"
#include "game/player/input/pads.h"
#include "game/vehicles/aircraft/engine.h"
#include "game/vehicles/instruments/instruments.h"

namespace content {
namespace {

constexpr Vec2 BubbleSize{196, 58};
constexpr float BubbleGap = 20;

// One graph is shared by all outlines. Over a second the outline grows from 6 to 34 extra units
// while fading; halfway it is 20 larger at an opacity of 0.75. Opacity reaches 0 at the end, so
// the jump back to the small size is not seen.
AnimationGraphPtr Pulse() {
  static const AnimationGraphPtr graph = GraphOf({.Length = 1, .Loops = true, .Drive = [](Node& outline, float phase) {
                                                    Frame& frame = *outline.Get<Frame>();
                                                    frame.SetExtraSize(Vec2{1, 1} * Lerp(6, 34, phase));
                                                    frame.Opacity = 1 - Square(phase);
                                                  }});
  return graph;
}

// Returns the inactive frame around the outline, not the outline itself, so that what callers add
// to it appears and disappears with the pulse. Real time keeps the pulse going when game time is
// slowed or stopped.
Node& AddOutline(Node& widget) {
  Node& hint = AddFrame(widget, "Hint").Object().SetActive(false);
  AddPicture(hint, "Outline", Inset(), Sprite::RoundedBox(24, 4), theme::Gold)
      .Object()
      .Add<Animator>(Pulse())
      .UsesRealTime = true;
  return hint;
}

/// A hint at a place of the HUD, which is drawn by others.
Node& AddHudHint(Node& canvas, const Slot& place, std::string text, Align side) {
  return AddHint(AddFrame(canvas, "Place", place).Object(), std::move(text), side);
}

/// Advice that points at no control.
Node& AddAdvice(Node& canvas, std::string_view icon, std::string text) {
  Node& panel =
      AddPanel(canvas, "Advice", At(Align::Top, {0, -176}, {330, 66}), theme::Glass).Object().SetActive(false);
  AddIcon(panel, icon, At(Align::Left, {12, 0}, {46, 46}), theme::Gold);
  AddLabel(panel, "Text", Inset(66, 4, 8, 4), std::move(text), {.Size = 19});
  return panel;
}

void AddRoamingHints(Node& canvas, ControlManager& control) {
  const Slot compass = At(Align::TopLeft, {16, -92}, {306, 64}), rank = At(Align::TopLeft, {92, -16}, {230, 64});
  // These three stay until they are followed, so a finger takes the place of their words.
  const auto addInvitation = [&](const Slot& place) -> Node& {
    Node& hint = AddOutline(AddFrame(canvas, "Place", place).Object());
    AddIcon(hint, "touch_app", At(Align::BottomRight, {14, -16}, {40, 40}), theme::Gold);
    return hint;
  };
  control.TutoClickMain1 = addInvitation(compass);
  control.TutoClickMain2 = addInvitation(rank);
  control.TutoClickMain3 = addInvitation(At(Align::TopRight, {-16, -16}, {180, 180}));
  control.TutoNextMission = AddHudHint(canvas, compass, "下一个任务\nYour next mission", Align::Bottom);
  // The badge's own instruction explains this one.
  control.TutoRank = addInvitation(rank);
}

void AddHudHints(ControlManager& control) {
  Node& canvas = AddCanvas(*control.CanvasAllControl, "Hints", HintOrder).Object();
  AddRoamingHints(canvas, control);
  const Slot missionMap = At(Align::TopRight, {-16, -16}, {300, 120});
  const Slot leave = At(Align::TopRight, {-16, -206}, {170, 56});
  control.TutoGPS = AddHudHint(canvas, missionMap, "跟随地图\nFollow the map", Align::Bottom);
  control.TutoMissionLabel1 =
      AddHudHint(canvas, At(Align::Top, {0, -16}, {200, 60}), "任务进度\nYour progress", Align::Right);
  control.TutoGetOut = AddHudHint(canvas, leave, "停下并离开\nStop and get out (F)", Align::Left);
  control.TutoJumpOut = AddHudHint(canvas, leave, "跳伞\nJump out (F)", Align::Left);
  control.TutoAboveFire = AddAdvice(canvas, "local_fire_department", "飞到火焰上方\nFly over the fire");
  control.TutoFillWater = AddAdvice(canvas, "waves", "掠过水面装水\nSkim the water to fill up");
}

void AddFlightHints(ControlManager& control) {
  // The throttle's middle is 90 from the screen's right edge, and half a bubble is 98, so an
  // unshifted one would stick out by 8. Moved 24 to the left it stays 16 inside.
  constexpr Vec2 ClearOfTheEdge{-24, 0}, AboveTheGauges{0, 80};
  Node& throttle = control.ctrlThrottle->Object();
  // Looks up the start button's sibling by name, so myEngineTool and its button must be set and
  // the node must keep the name "Engine".
  control.TutoStart = AddHint(*control.myEngineTool->goBTStart->Parent()->Find("Engine"), "");
  auto& countdown = control.TutoStart->Add<EngineTuto>();
  // Taken from the hint's children, so AddHint must have created the bubble first. EngineTuto gets
  // this label to write to.
  countdown.TutoHoldText = control.TutoStart->GetInChildren<Label>();
  control.myEngineTool->myEngineTuto = countdown;
  // The start button sits above its gauge, and gives way to the stop button.
  control.TutoStart->Get<Frame>()->SetOffset({0, 34}).SetExtraSize({0, 68});
  // Both throttle hints use the same widget, side and shift, so they would cover each other if
  // shown together.
  control.TutoGaz = AddHint(throttle, "推满油门\nFull throttle (X)", Align::Top, ClearOfTheEdge);
  control.TutoGazLand = AddHint(throttle, "收油门\nThrottle back (Z)", Align::Top, ClearOfTheEdge);
  control.TutoPad = AddHint(control.ctrlPitchRoll->Object(), "后拉爬升\nPull back to climb (S)");
  control.TutoBrake =
      AddHint(*control.CanvasAirplaneControl->Find("Brake"), "按住刹车\nHold the brake", Align::Left, AboveTheGauges);
  control.TutoGears = AddHint(control.ctrlGears->Object(), "起落架\nLanding gear", Align::Left);
  control.TutoDropWaterAircraft = AddHint(control.goActionAircraftBT->Object(), "放水\nDrop the water", Align::Left);

  control.TutoStartHeli = AddHint(control.ctrlEngineHeli->Object(), "启动发动机\nStart the engine");
  control.TutoGazHeli = AddHint(control.ctrlThrottleHeli->Object(), "升降\nShift up, Ctrl down");
  control.TutoPadHeli = AddHint(control.ctrlTurnHeli->Object(), "前进和转向\nFly and turn (WASD)");
  control.TutoActionHeli = AddHint(*control.goActionHeli, "使用工具\nUse the tool", Align::Left, AboveTheGauges);
  control.TutoActionHeliFire = AddHint(*control.goActionHeliFire, "点击这里\nPress here", Align::Left, AboveTheGauges);
}

}  // namespace

Node& AddHint(Node& widget, std::string text, Align side, Vec2 shift) {
  Node& hint = AddOutline(widget);

  // The side decides the anchor, and the pivot is its opposite, so the bubble grows away from the
  // widget. On the right, the anchor (1, 0.5) gives outwards (1, 0) and pivot (0, 0.5): the
  // bubble's left edge lies 20 beyond the widget's right edge, before shift is added.
  const Vec2 anchor = ShareOf(side), outwards = anchor * 2 - Vec2{1, 1};
  Node& bubble =
      AddPanel(hint, "Bubble", {anchor, anchor, Vec2{1, 1} - anchor, outwards * BubbleGap + shift, BubbleSize},
               theme::Panel, 10)
          .Object();
  AddPicture(bubble, "Rim", Inset(), Sprite::RoundedBox(10, 2), theme::Gold);
  AddLabel(bubble, "Text", Inset(4), std::move(text), {.Size = 18, .Bold = true});
  return hint;
}

// Dereferences the stored widgets without checks, so the controls and the instrument panels must
// all be in place.
void AddControlHints(ControlManager& control) {
  AddHudHints(control);
  AddFlightHints(control);
  control.TutoCarGaz = AddHint(control.ctrlGazCar->Object(), "加速\nAccelerate (W)");
  // Two hints on one button again, for opening and for closing the glider. The button itself
  // starts inactive, so neither is visible before it is shown.
  control.TutoParaglider = AddHint(*control.goParagliderBTChar, "打开滑翔伞\nOpen the glider");
  control.TutoBasejump = AddHint(*control.goParagliderBTChar, "收伞俯冲\nClose it to dive");
  control.TutoShoot = AddHint(control.ctrlShootChar->Object(), "开火\nFire (Shift)");
  control.TutoAIM = AddHint(*control.ctrlAimStickChar->Pad, "拖动瞄准\nDrag, or hold RMB");
  control.TutoChangeWeapon = AddHint(control.ctrlSwitchWeaponChar->Object(), "切换武器\nSwitch weapon (T)");
}

}  // namespace content
