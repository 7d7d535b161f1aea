#pragma once

#include <map>
#include <string>

#include "content/kit/mesh_builder.h"
#include "content/map/places.h"
#include "engine/render/terrain.h"

namespace content {

/// What a piece of scenery is, which decides from how far it is drawn, and how.
enum class Batch {
  Landmark,  // seen across the island
  Building,
  Detail,   // near only
  Paving,   // lies on the land
  Marking,  // paint on the paving, seen from the air
  Paint,    // the same, near only
  Glow,     // pools of light, after dark
  Count,
};

enum class TreeKind { Oak, Pine, Birch, Palm, Maple, Bush };

/// A district as plain data: meshes merged by square and by batch, solids, trees, and recipes for what moves.
/// It is made once, off the main thread, and can be put into any number of scenes.
struct Scenery {
  struct Piece {
    Batch Kind;
    MeshPtr Shape;
  };
  struct Solid {
    Pose Middle;
    Vec3 Size;
  };
  struct Fixture {
    Pose Where;
    Template Recipe;
  };

  std::vector<Piece> Pieces;
  std::vector<Solid> Solids;
  std::vector<Solid> Sights;  // what is drawn but not solid, that the camera must not come into
  std::vector<Fixture> Fixtures;
  std::vector<Fixture> Installations;  // in the scene from its start, when the culling manager looks for its markers
  std::vector<Fixture> Props;          // loose things, which a small device goes without
  std::vector<TerrainData::Tree> Trees;

  /// The builder, in world space, of the square that holds a point.
  MeshBuilder& Square(Batch kind, const Vec3& point);
  /// Turns the squares into pieces.
  void Finish();

  void AddSolids(Node& parent) const;
  /// The pieces and the fixtures.
  void AddSights(Node& parent) const;
  void AddInstallations(Node& parent) const;
  void AddProps(Node& parent) const;

 private:
  std::map<std::tuple<Batch, int, int>, MeshBuilder> squares;
};

/// A place to build on, with its own origin and heading: +Z is the front. What is modelled on it goes into the scenery
/// when the lot goes out of scope.
class Lot {
 public:
  Lot(Scenery& scenery, const Anchor& anchor);
  Lot(const Lot&) = delete;
  ~Lot();

  /// Another lot, placed on this one.
  Lot At(float right, float ahead, float turn = 0, float up = 0) const;
  /// The same, but on the land there.
  Lot Grounded(float right, float ahead, float turn = 0) const { return {scenery, Where.Grounded(right, ahead, turn)}; }

  MeshBuilder& Mesh(Batch kind) { return meshes[static_cast<size_t>(kind)]; }
  /// A box that things bump into, standing on `base`.
  void Solid(const Vec3& base, const Vec3& size);
  /// A box round something drawn that nothing bumps into, an awning or a sign, which the camera keeps out of.
  void Sight(const Vec3& base, const Vec3& size);
  /// A slab whose top runs from one point to another: a ramp, a stretch of bridge.
  void Slope(const Vec3& from, const Vec3& to, float width, float thickness = 0.4f);
  /// Level paving. What is paved later on the same ground needs the higher `level` to show.
  void Pave(const Vec2& center, const Vec2& size, const Color& color, Pattern pattern = Pattern::Grain, int level = 0);
  /// The same in concrete slabs, for aprons and yards.
  void PaveWithSlabs(const Vec2& center, const Vec2& size);
  void Tree(float right, float ahead, TreeKind kind, float scale = 1);
  /// Lettering that is read from the front.
  void Sign(const Vec3& center, const std::string& text, float height, const Color& color = palette::White);
  void Fix(const Template& recipe, const Vec3& at = {}, float turn = 0);
  /// For a fixture with a `DistanceObject` or a `DistanceRunway`.
  void Install(const Template& recipe, const Vec3& at = {}, float turn = 0);
  void Prop(const Template& recipe, const Vec3& at = {}, float turn = 0);

  const Anchor Where;
  Dice Luck;  // seeded by its position

 private:
  Pose PoseOf(const Vec3& at, float turn) const {
    return {Where.Local(at.x, at.y, at.z), Quat::Yaw(Where.Heading + turn)};
  }

  Scenery& scenery;
  std::array<MeshBuilder, static_cast<size_t>(Batch::Count)> meshes;
};

/// How far paving and paint lie above the ground that wheels and feet rest on.
inline constexpr float PavingLift = 0.015f, PaintLift = 0.03f;

}  // namespace content
