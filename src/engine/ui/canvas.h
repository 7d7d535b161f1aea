#pragma once

#include <array>

#include "engine/scene/node.h"
#include "engine/ui/font.h"

// The interface is made of ordinary nodes. Their world space is the screen in pixels, from the bottom left, and their
// local units are those of a 1280 x 720 screen. They move, turn and scale as any node does, and are drawn in hierarchy
// order.
namespace engine {

class Painter;

/// The rectangle of an interface node. The node's position is the rectangle's pivot.
class Frame : public EngineComponent {
 public:
  Frame() { WatchNode(); }

  /// Shares of the parent's rectangle that the corners are tied to. Changing them keeps `Offset` and `ExtraSize`.
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  Frame& SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot; }
  Frame& SetPivot(Vec2 share);
  /// The anchored position: from the anchors to the pivot.
  Vec2 Offset() const;
  Frame& SetOffset(Vec2 offset);
  /// The size beyond the span of the anchors; simply the size when both anchors are one point.
  Vec2 ExtraSize() const { return extraSize; }
  Frame& SetExtraSize(Vec2 extra);
  Vec2 Size() const { return size; }
  Frame& SetSize(Vec2 wanted) { return SetExtraSize(extraSize + wanted - size); }

  Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
  /// In screen pixels: bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;
  /// The box round the corners.
  Rect ScreenRect() const;
  /// The screen position of a point given as shares of the rectangle.
  Vec2 ScreenPoint(Vec2 share = {0.5f, 0.5f}) const;
  bool Contains(Vec2 screenPoint) const;

  /// Multiplies the alpha of this node and all below it.
  float Opacity = 1;
  /// Cuts what lies below it to its rectangle, with corners rounded by `ClipRadius`.
  bool ClipsChildren = false;
  float ClipRadius = 0;
  /// Pointers stop here and do not reach what is behind: for the backdrops of dialogs.
  bool BlocksPointer = false;

 protected:
  void Arrange();

 private:
  void OnAttach() override { Arrange(); }
  void OnNodeChanged(NodeChange change) override;

  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
  Vec2 extraSize{100, 100}, size;
  Vec2 anchorPoint;  // in the parent's space
};

/// The root of a screen: a frame that covers the display, and is at least 1280 x 720 units whatever its shape.
class Canvas : public Frame {
 public:
  /// Higher canvases are drawn later and get pointers first.
  int SortOrder = 0;

  /// Pixels per unit. It follows the screen's size; a written value keeps its proportion to that.
  float ScaleFactor() const;
  void SetScaleFactor(float factor);
  /// Follows a change of the screen's size.
  void Fit();

 private:
  void OnAttach() override { Fit(); }
  void OnEnable() override;

  float zoom = 1;
};

/// Something drawn in its node's frame.
class Graphic : public EngineComponent {
 public:
  Color Tint;

  virtual void Paint(Painter& painter, const Rect& rect) const = 0;
};

/// A sprite, or a plain rectangle without one.
class Picture : public Graphic {
 public:
  enum class FillMode { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

  Sprite Image;
  /// Shows only the share `FillAmount`. The two round modes start at the top.
  FillMode Fill = FillMode::None;
  float FillAmount = 1;
  bool KeepAspect = false;
  /// Multiplies the tint towards the bottom edge, for a gradient.
  Color BottomShade;

  void Paint(Painter& painter, const Rect& rect) const override;
};

/// Rich text (see `LayOutText`).
class Label : public Graphic {
 public:
  std::string Text;
  float FontSize = 24;
  Align Alignment = Align::Centre;
  bool Wrap = true;
  /// Makes the text smaller where it would not fit its frame.
  bool ShrinkToFit = true;
  bool Bold = false;
  float LineSpacing = 1;
  Color Outline = Color::Clear;

  /// The room that the text takes.
  Vec2 TextSize() const;
  void Paint(Painter& painter, const Rect& rect) const override;

 private:
  const TextLayout& Layout(Vec2 room) const;

  mutable struct {
    std::string text;
    TextStyle style;
    Vec2 room;
    float shrink = 1;
    TextLayout layout;
  } cache;
};

/// Keeps its active children in cells, row by row from the top left of its frame.
class Grid : public EngineComponent {
 public:
  Vec2 Cell{100, 100};
  Vec2 Spacing;
  Vec2 Padding;
  /// 0 puts all in one row.
  int Columns = 0;
  /// Sizes its own frame to hold the cells.
  bool FitContent = false;

  /// It also does so in every late frame.
  void Arrange();

 private:
  void OnLateFrame() override { Arrange(); }
};

}  // namespace engine
