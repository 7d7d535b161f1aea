#pragma once

#include <string_view>

#include "content/kit/mesh_builder.h"

namespace content {

/// A vehicle's meshes: its body and the pieces that move or come off. They stand on the ground, or float, at the
/// origin.
struct VehicleModel {
  struct Piece {
    std::string Name;
    Pose Pivot;
    MeshPtr Shape;  // in the pivot's space; section 1 is glass that is seen through
  };

  std::vector<Piece> Pieces;
  MeshPtr Whole;   // everything in one opaque mesh, for pictures, scenery and the distance
  MeshPtr Coarse;  // if it has one, a stand-in for the whole with fewer faces, for farther still

  /// `model` works in the vehicle's space, wherever the pivot is.
  void Add(std::string name, const Pose& pivot, const std::function<void(MeshBuilder&)>& model);
  const Piece* Find(std::string_view name) const;
};

/// Metres from which a vehicle is drawn as its coarse whole.
inline constexpr float CoarseFrom = 90;

/// How finely a vehicle is modelled.
enum class Detail {
  Full,   // clear glass and a cabin to sit in
  Plain,  // dark glass and fewer faces
};

/// The model of that name, made on first use: its pieces in full detail, and its whole from the plain ones. With a
/// `coarseShare`, also a coarse whole with about that share of the faces.
const VehicleModel& CachedModel(const std::string& name, const std::function<VehicleModel(Detail)>& model,
                                float coarseShare = 0);

/// The colours of a vehicle.
struct Livery {
  Color Main = palette::White;
  Color Second = palette::PoliceBlue;  // doors, belly, wing tips
  Color Stripe = palette::Yellow;
  const char* Word = "";  // in capitals, on the sides
};

// What the families share.
namespace coachwork {

inline constexpr Color Trim = Color::Hex(0x25282E), Upholstery = Color::Hex(0x3C414B);

/// Paints what follows as a window. Set section 0 again afterwards.
void PaintGlass(MeshBuilder& m, Detail detail);
/// A window whose frame, `frame` metres wide, fills the four corners given (bottom pair first, going round).
void Pane(MeshBuilder& m, Detail detail, const Color& paint, const std::array<Vec3, 4>& corners, Vec3 outwards,
          float frame);
/// A word centred on (0, 0) of a surface; `place` maps metres along and up the writing to points just above it.
void Lettering(MeshBuilder& m, std::string_view word, float height, Vec3 outwards,
               const std::function<Vec3(Vec2)>& place);
/// The same on a side of a vehicle (-1 left, 1 right), whose half width at a height and a length `halfWidth` gives.
void SideLettering(MeshBuilder& m, std::string_view word, float height, float side, Vec3 centre,
                   const std::function<float(float y, float z)>& halfWidth);
/// Black or white, whichever shows on `ground`.
Color InkOn(const Color& ground);
/// A wheel on an axle along X.
void Wheel(MeshBuilder& m, Detail detail, Vec3 centre, float radius, float width, const Color& rim, int spokes = 0);
/// A seat for someone whose hips are at `hips`.
void Seat(MeshBuilder& m, Vec3 hips, const Color& color = Upholstery);
/// Red on the left and blue on the right, standing on `base`.
void LightBar(MeshBuilder& m, Vec3 base, float width);
/// Linear between (x, y) keys in rising order of x.
float Between(const Outline& keys, float x);

}  // namespace coachwork
}  // namespace content
