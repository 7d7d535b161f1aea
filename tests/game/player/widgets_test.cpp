/*
 * Drives the touch widgets with one fake finger and checks the values they hand to the game. Make
 * builds a widget on a canvas in mid-screen, Press, Slide and Lift feed the pointer and then run
 * the game so that the widget can see it, and the test reads the widget's fields. Offsets are in
 * pixels from the centre, so 100 is the widget's edge.
 */
#include <gtest/gtest.h>

#include "content/kit/screen_kit.h"
#include "engine/scene/game.h"
#include "game/core/config.h"
#include "game/player/input/buttons.h"
#include "game/player/input/pads.h"

namespace game {
namespace {

using content::AddFrame;
using content::Centred;

constexpr Vec2 Middle{640, 360};

class WidgetTest : public testing::Test {
 protected:
  /// 200 pixels square, in the middle of the screen. It has a knob and an area, if it wants them.
  template <class Widget>
  Widget& Make() {
    const auto build = [](Node& root) {
      Frame& frame = AddFrame(content::AddCanvas(root, "Canvas").Object(), "Widget", Centred({200, 200}));
      Node& part = AddFrame(frame.Object(), "Part", Centred({10, 10})).Object();
      auto& widget = frame.Object().Add<Widget>();
      // The widget types share no base for these fields, so each is filled in at compile time just
      // where the type has it.
      if constexpr (requires { widget.Pad; }) widget.Pad = part, widget.SliderArea = frame;
      if constexpr (requires { widget.ZeroArea; }) widget.ZeroArea = frame.Object();
      if constexpr (requires { widget.WheelTexture; }) widget.WheelTexture = part;
      if constexpr (requires { widget.ChoiceGo; }) widget.ChoiceGo = part;
      if constexpr (requires { widget.fillGo; }) widget.fillGo = part, widget.fillImage = part.Add<Picture>();
    };
    return *Spawn({"Stage", build}).template GetInChildren<Widget>();
  }
  void Press(Vec2 offset, float seconds = 0.05f) { InputFeed::PointerDown(0, Middle + offset), game.Run(seconds); }
  void Slide(Vec2 offset, float seconds = 0.05f) { InputFeed::PointerMove(0, Middle + offset), game.Run(seconds); }
  void Lift(float seconds = 0.05f) { InputFeed::PointerUp(0), game.Run(seconds); }

  Game game;
};

TEST_F(WidgetTest, AJoystickFillsItsSquareUnlessNormalisedAndKeepsItsKnobOnTheRing) {
  auto& stick = Make<CtrlPadXY>();
  game.Run(0.5f);
  // The stick rests at 0.01 in x and not at zero, which is why the check after Lift looks at y
  // alone.
  EXPECT_EQ(stick.position, Vec2(0.01f, 0));
  for (const auto& [normalised, corner] : {std::pair{false, 1.f}, {true, 0.707f}}) {
    stick.AlwaysNormalize = normalised;
    Press({});
    // The finger goes far beyond the edge at 100, so both axes saturate at 1. Normalised, the same
    // diagonal has length 1, or 0.707 an axis. The knob stays 100 pixels out either way.
    Slide({300, 300}, 1);
    EXPECT_LT(Distance(stick.position, {corner, corner}), 0.02f);
    EXPECT_NEAR(Distance(stick.Pad->Position().XY(), Middle), 100, 2);
    Lift();
    EXPECT_EQ(stick.position.y, 0);
  }
}

TEST_F(WidgetTest, SteeringButtonsBuildUpAndStartAgainAcrossTheDivider) {
  auto& buttons = Make<CtrlPadCarX>();
  Press({50, 0}, 0.25f);
  EXPECT_NEAR(buttons.position, 0.55f, 0.04f);
  // The value grows by about 2.2 a second, so 0.25 s gives 0.55. Crossing the divider starts from
  // zero: 0.1 s gives -0.22, not 0.55 - 0.22.
  Slide({-50, 0}, 0.1f);
  EXPECT_NEAR(buttons.position, -0.22f, 0.04f);
  Lift();
  EXPECT_EQ(buttons.position, 0);
}

TEST_F(WidgetTest, TheWheelIgnoresItsHubSaturatesAndSpinsBack) {
  auto& wheel = Make<CtrlSteerWheel>();
  // A quarter turn made 10 pixels from the centre must not steer.
  Press({0, 10});
  Slide({10, 0});
  EXPECT_EQ(wheel.position, 0);
  Lift();
  Press({0, 80});
  for (float angle = 10; angle < 300; angle += 10) Slide(DirectionOf(angle).XZ() * 80);
  EXPECT_EQ(wheel.position, 1);
  Lift(0.3f);
  EXPECT_EQ(wheel.wheelAngle, 0);
}

TEST_F(WidgetTest, AThrottleKeepsOnlyAForwardSettingAndKeepsItThroughAPause) {
  auto& throttle = Make<CtrlThrottle>();
  Press({0, -50});
  EXPECT_FLOAT_EQ(throttle.positionY, -0.5f);
  Lift();
  EXPECT_EQ(throttle.positionY, 0);
  Press({0, 75});
  Lift();
  // The paused case has to come first, since switching the throttle off and on while playing
  // clears the 0.75 that the pause must keep.
  for (const auto& [step, kept] : {std::pair{GameStepEnum::Paused, 0.75f}, {GameStepEnum::Playing, 0.f}}) {
    Config::Step = step;
    throttle.Object().SetActive(false).SetActive(true);
    EXPECT_FLOAT_EQ(throttle.positionY, kept);
  }
}

TEST_F(WidgetTest, TheCollectiveLocksOutStrafeAndSpringsBack) {
  auto& lever = Make<CtrlThrottleXY>();
  Press({50, 25});
  EXPECT_EQ(lever.position, Vec2(0.5f, 0.25f));
  // Raising the lever from 0.25 to 0.5 drops the strafe to 0, though the finger's x has not moved.
  Slide({50, 50});
  EXPECT_EQ(lever.position, Vec2(0, 0.5f));
  Lift();
  EXPECT_EQ(lever.position, Vec2());
}

/// Reads the aim stick's move in its frame, as the input router does, and comes before the stick in each frame.
class EarlyReader : public Component {
 public:
  Ref<CtrlPadXYRect> stick;
  Vec2 seen;

 private:
  void OnFrame() override {
    if (!stick) return;
    // Measuring here brings the stick's move up to date before the stick's own turn in the frame.
    stick->Measure();
    seen = stick->deltaPosition;
    if (stick->status == PadStatus::Touched) stick->status = PadStatus::Dragging;
  }
};

TEST_F(WidgetTest, TheAimStickGivesAReaderThatComesFirstTheMoveOfItsOwnFrame) {
  // The reader is spawned before the stick, so that its OnFrame runs first.
  auto& reader = *Spawn({"Reader", [](Node& root) { root.Add<EarlyReader>(); }}).Get<EarlyReader>();
  auto& stick = Make<CtrlPadXYRect>();
  reader.stick = stick;
  Press({});
  Slide({20, 0});
  float lastX = 20;
  // From 20 the finger goes to 50, stays, and returns to 30, so the reader should see 0.3, 0 and
  // -0.2.
  for (const float x : {50.f, 50.f, 30.f}) {
    InputFeed::PointerMove(0, Middle + Vec2{x, 0});
    game.Frame(1.f / 20);
    // Half the area's width is a move of 1; a move is told once, in the frame that makes it.
    EXPECT_NEAR(reader.seen.x, (x - std::exchange(lastX, x)) / 100, 1e-4f) << "to " << x;
    EXPECT_EQ(stick.deltaPosition, reader.seen);
  }
}

TEST_F(WidgetTest, AChoiceButtonClicksOnATapAndOpensItsMenuOnAHold) {
  auto& button = Make<CtrlButtonChoice>();
  int clicks = 0;
  button.OnClick.Listen([&] { ++clicks; });
  // The tap of 0.3 s makes the one click. The hold of 0.5 s opens the menu and must add none, so
  // the count stays at 1.
  for (const float held : {0.3f, 0.5f}) {
    Press({}, held);
    Lift();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.ChoiceGo->IsActive(), held > 0.4f);
  }
  // A press 300 pixels out misses the button and closes the menu it left open.
  Press({300, 0});
  EXPECT_FALSE(button.ChoiceGo->IsActive());
}

TEST_F(WidgetTest, ALongClickCountsOnlyWhenHeldLongEnough) {
  int clicks = 0;
  Make<LongClickButton>().onLongClick.Listen([&] { ++clicks; });
  // Two holds of 0.6 s add up to more than the last one, yet do not count: the time starts again
  // with each press.
  for (const float held : {0.6f, 0.6f, 1.1f}) {
    Press({}, held);
    Lift();
    EXPECT_EQ(clicks, held > 1 ? 1 : 0);
  }
}

}  // namespace
}  // namespace game
