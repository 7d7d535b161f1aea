/*
 * Lays out and paints the interface. A change to a frame's anchors, pivot or size runs `Arrange`,
 * which derives the frame from its parent's rectangle and goes on to child frames where the size
 * changed. `Canvas::Fit` feeds in the screen's size, and `Grid` places its children through the
 * same setters. Pictures and labels take the finished rectangle when they paint.
 */
#include "engine/ui/canvas.h"

#include "engine/input/screen.h"
#include "engine/ui/interface.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

constexpr Vec2 ReferenceScreen{1280, 720};

// The smaller ratio wins, so that the whole reference area fits: a 1920 x 1200 screen gives 1.5,
// and at zoom 1 a canvas of 1280 x 800 units.
float NaturalScale() { return Min(Screen::Size().x / ReferenceScreen.x, Screen::Size().y / ReferenceScreen.y); }

Rect FilledPart(Rect rect, Picture::FillMode mode, float amount) {
  using enum Picture::FillMode;
  if (mode == FromRight) rect.x += rect.width * (1 - amount);
  if (mode == FromTop) rect.y += rect.height * (1 - amount);
  (mode == FromLeft || mode == FromRight ? rect.width : rect.height) *= amount;
  return rect;
}

}  // namespace

Frame& Frame::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  Arrange();
  return *this;
}

Frame& Frame::SetPivot(Vec2 share) {
  pivot = share;
  size = {-1, -1};  // the children's anchors move even though the size does not
  Arrange();
  return *this;
}

Vec2 Frame::Offset() const { return Object().LocalPosition().XY() - anchorPoint; }

Frame& Frame::SetOffset(Vec2 offset) {
  const Vec2 position = anchorPoint + offset;
  Object().SetLocalPosition({position.x, position.y, 0});
  return *this;
}

Frame& Frame::SetExtraSize(Vec2 extra) {
  extraSize = extra;
  Arrange();
  return *this;
}

// The size is the span between the anchors plus `extraSize`. With both anchors at {0, 1} in a
// centred 400 x 300 parent, the anchor point is (-200, 150), its top left. Without a parent frame
// the size is just `extraSize`.
void Frame::Arrange() {
  const Ref<Node> parent = Object().Parent();
  const Ref<Frame> outer = parent ? parent->Get<Frame>() : nullptr;
  const Rect room = outer ? outer->LocalRect() : Rect{};
  const Vec2 span = Scaled(anchorMax - anchorMin, room.Size());
  const Vec2 point = room.Low() + Scaled(anchorMin, room.Size()) + Scaled(span, pivot);
  if (point != anchorPoint) {
    // `Offset` subtracts the old anchor point, so it must be read before that is replaced.
    const Vec2 offset = Offset();
    anchorPoint = point;
    SetOffset(offset);
  }
  // An unchanged size ends the descent, since child frames depend on this one only through its
  // size and pivot.
  if (std::exchange(size, span + extraSize) == span + extraSize) return;
  for (const Node* child : Object().ChildList()) {
    if (const auto inner = child->Get<Frame>()) inner->Arrange();
  }
}

void Frame::OnNodeChanged(NodeChange change) {
  if (change == NodeChange::Parent) Arrange();
}

Vec2 Frame::ScreenPoint(Vec2 share) const {
  const Vec2 point = Scaled(share - pivot, size);
  return Object().PointToWorld({point.x, point.y, 0}).XY();
}

std::array<Vec3, 4> Frame::WorldCorners() const {
  const auto corner = [&](float x, float y) {
    const Vec2 point = ScreenPoint({x, y});
    return Vec3{point.x, point.y, 0};
  };
  return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Rect Frame::ScreenRect() const {
  Bounds box;
  for (const Vec3 corner : WorldCorners()) box.Include(corner);
  return {box.Low.x, box.Low.y, box.Size().x, box.Size().y};
}

bool Frame::Contains(Vec2 screenPoint) const {
  const Vec3 scale = Object().WorldScale();
  // A frame scaled to nothing has no inverse to map the point with. Testing in local space also
  // handles turned frames.
  return scale.x * scale.y != 0 && LocalRect().Contains(Object().PointToLocal({screenPoint.x, screenPoint.y, 0}).XY());
}

float Canvas::ScaleFactor() const { return NaturalScale() * zoom; }

void Canvas::SetScaleFactor(float factor) {
  // Kept as a ratio: a factor of 3 where the natural scale is 1.5 stores 2. The floor keeps `Fit`
  // from dividing by zero.
  zoom = Max(factor, 0.01f) / NaturalScale();
  Fit();
}

void Canvas::Fit() {
  const float scale = ScaleFactor();
  const Ref<Node> parent = Object().Parent();
  Object().SetLocalScale(Vec3::One * (scale / (parent ? parent->WorldScale().y : 1)));
  Object().SetPose({{Screen::Size().x / 2, Screen::Size().y / 2, 0}});
  if (ExtraSize() != Screen::Size() / scale) SetExtraSize(Screen::Size() / scale);
}

void Canvas::OnEnable() {
  Fit();
  auto& canvases = World<Interface>().canvases;
  if (std::ranges::count(canvases, this, &Ref<Canvas>::Get) == 0) canvases.push_back(this);
}

void Picture::Paint(Painter& painter, const Rect& frame) const {
  Rect rect = frame;
  if (KeepAspect && Image) {
    const Vec2 size = Image.Size() * Min(frame.width / Image.Size().x, frame.height / Image.Size().y);
    rect = {frame.Centre().x - size.x / 2, frame.Centre().y - size.y / 2, size.x, size.y};
  }
  const auto drawClipped = [&](const auto& clip) {
    painter.PushClip(clip);
    painter.DrawSprite(Image, rect, Tint, BottomShade);
    painter.PopClip();
  };
  if (Fill == FillMode::None || FillAmount >= 1) return painter.DrawSprite(Image, rect, Tint, BottomShade);
  // Written this way round so that NaN draws nothing too.
  if (!(FillAmount > 0)) return;
  if (Fill != FillMode::Clockwise && Fill != FillMode::Anticlockwise)
    return drawClipped(FilledPart(rect, Fill, FillAmount));

  const auto spoke = [&](float degrees) {
    const Vec2 direction{SinDeg(Fill == FillMode::Clockwise ? degrees : -degrees), CosDeg(degrees)};
    // Angles stretch with the frame, so 45 degrees points at a corner. The factor 2 puts the far
    // edge of a quarter turn beyond the corners.
    return rect.Centre() + Scaled(direction, rect.Size()) * 2;
  };
  // One triangle for each quarter begun: 0.3 makes 108 degrees, drawn as 0 to 90 and 90 to 108.
  for (float from = 0; from < FillAmount * 360; from += 90) {
    drawClipped(std::array{rect.Centre(), spoke(from), spoke(Min(from + 90, FillAmount * 360))});
  }
}

const TextLayout& Label::Layout(Vec2 room) const {
  // The tint's alpha is left out of the cached style, so fading text is not laid out again;
  // `Paint` passes the real tint.
  TextStyle style{FontSize, Tint.WithAlpha(1), Alignment, Wrap ? room.x : 0, LineSpacing, Bold};
  if (cache.text == Text && cache.style == style && cache.room == room) return cache.layout;
  cache.text = Text;
  cache.style = style;
  cache.room = room;
  constexpr float SmallestShrink = 0.4f, ShrinkStep = 0.94f;
  // The space above and below the letters may stick out of the frame.
  const Vec2 limit = room + Vec2(1, FontSize * 0.3f);
  for (cache.shrink = 1;; cache.shrink *= ShrinkStep) {
    // The text is laid out at full size in a wider line and scaled when drawn: a width of 200 at
    // 0.94 wraps at about 213. Shrinking ends at about 0.395, the first step below 0.4.
    style.WrapWidth = cache.style.WrapWidth / cache.shrink;
    cache.layout = LayOutText(Text, style);
    const Vec2 size = cache.layout.Size * cache.shrink;
    const bool fits = room == Vec2{} || (size.x <= limit.x && size.y <= limit.y);
    if (fits || !ShrinkToFit || cache.shrink < SmallestShrink) return cache.layout;
  }
}

Vec2 Label::TextSize() const {
  const Ref<Frame> frame = Object().Get<Frame>();
  // `Layout` sets `cache.shrink`, so it must run before that is read.
  const Vec2 size = Layout(frame ? frame->Size() : Vec2{}).Size;
  return size * cache.shrink;
}

void Label::Paint(Painter& painter, const Rect& rect) const {
  const TextLayout& layout = Layout(rect.Size());
  painter.DrawText(layout, rect.Low() + Scaled(rect.Size(), ShareOf(Alignment)), Tint, Outline, cache.shrink);
}

void Grid::Arrange() {
  int index = 0;
  Vec2 used;
  for (const Node* child : Object().ChildList()) {
    const Ref<Frame> frame = child->Get<Frame>();
    if (!frame || !child->IsActiveSelf()) continue;
    const Vec2 cell = Columns > 0 ? Vec2(index % Columns, index / Columns) : Vec2(index, 0);
    const Vec2 corner = Padding + Scaled(cell, Cell + Spacing);
    frame->SetAnchors({0, 1}, {0, 1}).SetExtraSize(Cell);
    // With 3 columns, 100 x 100 cells, spacing 10 and no padding, index 4 is column 1 of row 1:
    // its corner is (110, 110) and a centred pivot lands at (160, -160).
    frame->SetOffset(Vec2(corner.x, -corner.y - Cell.y) + Scaled(frame->Pivot(), Cell));
    used = {Max(used.x, corner.x + Cell.x), corner.y + Cell.y};
    ++index;
  }
  // `used` already holds the leading padding, and this adds the trailing one. It needs a frame on
  // the grid's own node.
  if (FitContent) Object().Get<Frame>()->SetSize(used + Padding);
}

}  // namespace engine
