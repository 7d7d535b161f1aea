/*
 * Draws the house advert and a modal dialog with the immediate overlay, keeping nothing between
 * calls. Both lay their parts out in units derived from the space at hand, so they scale with it.
 * A button press is reported only by the call that draws the button, so callers must look at each
 * result.
 */
#include "platform/desktop/card.h"

#include "engine/input/screen.h"
#include "engine/ui/overlay.h"

namespace platform {

using namespace engine;

// The smaller ratio wins, so a 1280 x 720 layout fits either way: a 2560 x 720 window gives 1, not
// 2.
float OverlayScale() { return Min(Screen::Size().x / 1280, Screen::Size().y / 720); }

void DrawHouseCard(Rect area, const std::string& footer) {
  // A unit is a hundredth of the shorter side, and rows count from the middle. The footer ends 44
  // units below it, within the 50 that any area has there.
  const float unit = Min(area.height, area.width) / 100;
  const auto row = [&](float top, float height) {
    return Rect{area.x, area.Centre().y + top * unit, area.width, height * unit};
  };
  const auto square = [&](float middle, float side) {
    return Rect{area.Centre().x - side * unit / 2, area.Centre().y + (middle - side / 2) * unit, side * unit,
                side * unit};
  };
  Overlay::Panel(area, Color::Hex(0x1b3560), 14, true);
  Overlay::Image(square(-18, 46), Sprite::Disc(), Color::Hex(0x2f8cff, 0.2f));
  Overlay::Image(square(-18, 36), Sprite::Disc(), Color::Hex(0x2f8cff));
  Overlay::Image(square(-18, 22), Sprite::Icon("local_police"));
  Overlay::Text(row(8, 14), "<b>BLUELIGHT</b>", 10 * unit, Align::Centre);
  Overlay::Text(row(22, 8), "守护这座岛 Keep the island safe", 4.4f * unit, Align::Centre, Color::Hex(0xb9cdec));
  Overlay::Text(row(36, 8), footer, 4 * unit, Align::Centre, Color::Hex(0xffc53d));
  Overlay::Text({area.x + 14, area.y + 10, area.width, 20}, "广告 Ad", 15 * OverlayScale(), Align::TopLeft,
                Color::Hex(0x9db0cc));
}

int DrawDialog(const std::string& title, const std::string& text, const std::vector<std::string>& buttons) {
  constexpr float Width = 700, Height = 380, Margin = 28, Gap = 16;
  const float scale = OverlayScale();
  const Vec2 corner = (Screen::Size() - Vec2(Width, Height) * scale) / 2;
  const auto box = [&](float x, float y, float width, float height) {
    return Rect{corner.x + x * scale, corner.y + y * scale, width * scale, height * scale};
  };
  Overlay::Panel({0, 0, Screen::Size().x, Screen::Size().y}, Color::Black.WithAlpha(0.6f), 0, true);
  Overlay::Panel(box(0, 0, Width, Height), Color::Hex(0x14233c), 16);
  Overlay::Text(box(Margin, 22, Width - 2 * Margin, 50), "<b>" + title + "</b>", 30 * scale, Align::Centre);
  Overlay::Text(box(Margin, 80, Width - 2 * Margin, 200), text, 21 * scale, Align::Centre, Color::Hex(0xc9d6ea));
  // Adding one gap before dividing makes up for the last button, which has none after it. Two
  // buttons get (700 - 56 + 16) / 2 - 16 = 314 units each.
  const float width = (Width - 2 * Margin + Gap) / buttons.size() - Gap;
  int pressed = -1;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const Color tint = Color::Hex(i + 1 == buttons.size() ? 0x2f8cff : 0x263b5e);
    if (Overlay::Button(box(Margin + i * (width + Gap), 292, width, 60), buttons[i], tint))
      pressed = static_cast<int>(i);
  }
  return pressed;
}

}  // namespace platform
