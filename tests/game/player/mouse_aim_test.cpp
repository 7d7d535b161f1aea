#include <functional>

#include "engine/ui/pointer.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/player/input/pads.h"
#include "tests/game/officer_stage.h"

namespace game {
namespace {

using Aim = GunsManager::AimEnum;

/// The officer on foot, aimed with the mouse as on a desktop: the right button holds the aim and the mouse turns it,
/// while the left button is a finger wherever the mouse is not held for the aim.
class MouseAim : public OfficerStage {
 protected:
  static Vec3 Looking() { return Config::MyCamera->Object().Forward(); }
};

TEST_F(MouseAim, LettingGoOfTheAimLeavesTheViewWhereItWasWhateverTheLeftButtonDid) {
  EnterWorld();
  Run(1);
  // High over the aim stick's area, where a left press touches the stick itself.
  const CtrlPadXYRect& stick = *Config::MyControl->ctrlAimStickChar;
  const Rect area = stick.Object().Get<Frame>()->ScreenRect();
  const Vec2 cursor{area.Centre().x, area.y + area.height * 0.85f};
  ASSERT_EQ(Pointers::NodeAt(cursor), &stick.Object());

  // How the two buttons come, from the window, in the order a player may press them.
  const std::pair<const char*, std::function<void()>> presses[] = {
      {"the right button alone", [&] { InputFeed::SetKey(Key::MouseRight, true); }},
      {"the left button held before the right",
       [&] {
         InputFeed::PointerDown(InputFeed::MouseId, cursor);
         Run(0.2f);
         InputFeed::SetKey(Key::MouseRight, true);
       }},
      {"both buttons in one frame",
       [&] {
         InputFeed::PointerDown(InputFeed::MouseId, cursor);
         InputFeed::SetKey(Key::MouseRight, true);
       }},
  };
  for (const auto& [what, press] : presses) {
    InputFeed::PointerMove(InputFeed::MouseId, cursor);
    Run(0.2f);
    press();
    Run(0.2f);
    ASSERT_TRUE(Input::IsMouseCaptured()) << what;
    ASSERT_EQ(Weapons().AimStatus, Aim::Aiming) << what;
    for (int push = 0; push < 10; ++push) {
      InputFeed::PushMouse({12, -9});
      Run(0.05f);
    }
    InputFeed::SetKey(Key::MouseRight, false);
    Run(1);  // the view eases back to rest
    ASSERT_FALSE(Input::IsMouseCaptured()) << what;
    const Vec3 rested = Looking();

    // The cursor comes back where it was taken away, and is then moved a little, the left button still held or not.
    InputFeed::PointerMove(InputFeed::MouseId, cursor);
    Run(0.1f);
    InputFeed::PointerMove(InputFeed::MouseId, cursor + Vec2{6, 4});
    Run(0.5f);
    EXPECT_LT(Angle(rested, Looking()), 1) << what;
    EXPECT_NE(Weapons().AimStatus, Aim::Aiming) << what;

    InputFeed::PointerUp(InputFeed::MouseId);
    Run(4);  // the weapon is lowered
  }
}

}  // namespace
}  // namespace game
