/*
 * Measures Etalon against its share of the screen's height and divides the canvas scale by the
 * overshoot, which stays in newScale for CanvasSizeStretch to widen by, while CanvasRatioGun
 * places its node from the aspect ratio alone.
 */
#include "game/menus/canvas_fitting.h"

#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "game/core/utils.h"
#include "game/menus/widgets.h"

namespace game {

void CanvasManagerSize::OnStart() {
  if (RefreshAtAwake) StartRoutine(Refresh());
}

Routine CanvasManagerSize::Refresh() {
  constexpr float ReferenceHeight = 720, Tolerance = 0.01f;
  co_await WaitFrames(3);
  if (Config::DEBUG) Utils::Log(Format("NEW RESOLUTION : {} - {}", Screen::Width(), Screen::Height()));

  Canvas& canvas = *Object().Get<Canvas>();
  Node& marker = LimitHeight->Object();
  marker.SetPosition({marker.Position().x, canvas.ScaleFactor() * ReferenceHeight * maxHeightPourcent, 0});
  const float height = Utils::GetScreenCoordinates(*Etalon).height;
  const float limit = maxHeightPourcent * Screen::Size().y;
  if (height > limit + Tolerance) {
    LimitHeight->Tint = Color::Red;
    // With a limit of 540 and a height of 675 this is 1.25, and a scale factor of 1.5 drops to
    // 1.2.
    newScale = height / limit;
    canvas.SetScaleFactor(canvas.ScaleFactor() / newScale);
  }
  if (CanvasAllControl && CanvasAllControl->IsActiveSelf()) Restart(*CanvasAllControl);
}

// Taken once, so repeated enables don't compound: 400 at 1.25 gives 500 each time.
void CanvasSizeStretch::OnCreate() { InitialSize = Object().Get<Frame>()->Size(); }

void CanvasSizeStretch::OnEnable() {
  Frame& frame = *Object().Get<Frame>();
  if (StretchW) frame.SetSize({InitialSize.x * myCanvasSize->newScale, frame.Size().y});
}

void CanvasRatioGun::OnStart() {
  // 16:9 lies halfway, at 0.5, so x becomes 1.5 when Xpos is 0 and 3.
  ScreenRatio01 = InverseLerp(4.f / 3, 20.f / 9, static_cast<float>(Config::ScreenWidth) / Config::ScreenHeight);
  Object().SetLocalPosition(Object().LocalPosition().WithX(Lerp(Xpos.x, Xpos.y, ScreenRatio01)));
}

}  // namespace game
