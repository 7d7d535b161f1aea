#pragma once

#include "content/kit/mesh_builder.h"
#include "content/models/people/look.h"

namespace content {

/// How much of the arm a top leaves bare.
enum class BareArm { Hand, Forearm, Whole };
BareArm BareArmOf(TopStyle top);

/// Models the parts of a person at rest, skinned to the shared skeleton.
class Tailor {
 public:
  /// With `masked`, skin and hair take their colours from the material and not from the look.
  Tailor(MeshBuilder& mesh, const Look& look, bool masked = false) : m(mesh), look(look), masked(masked) { m.Smooth(); }

  void Everything();

  /// The head with its face, the neck, the hands and as much of the arms as shows.
  void Skin();
  void Hair();
  void Hat();
  void Glasses();
  void Top();
  void Legs();
  void Watch();
  void DutyBelt();
  /// These two are modelled about the origin; `ChestPoint` and `BackPoint` say where they go.
  void Badge();
  void PolicePatch();

  Vec3 ChestPoint(float x, float y) const;
  Vec3 BackPoint(float y) const;
  /// Metres by which the hair lifts a hat.
  float HatLift() const;

 private:
  /// A level cut through a limb or the trunk.
  struct Cut {
    float Y, HalfWidth, HalfDepth, Z = 0;
  };
  /// The heights at which something worn on the head ends.
  struct Hem {
    float Front, Side, Back;
  };

  MeshBuilder& Cloth(const Color& color, Finish surface = finish::Matte);
  MeshBuilder& Flesh(float shade = 1);
  MeshBuilder& HairPaint(int mask);
  static Cut CutAt(std::span<const Cut> cuts, float y);
  std::span<const Cut> TrunkCuts() const;
  /// Lofts the part of a profile between two heights, `ease` metres wider all round.
  void Sleeve(std::span<const Cut> cuts, float x, float from, float to, float ease, int sides = 8, bool caps = true);
  void Trunk(float from, float to, float ease, bool caps = true);
  void Arms(float from, float to, float ease);
  void Shell(Hem hem, float thickness, float hang = 0);
  void Patch(float x, float y, Vec2 size, float thickness = 0.012f);

  void Head();
  void Features();
  void Hands();
  void Collar(const Color& color);
  void Tie();
  void UniformTrim();
  void TopDetails();
  void Shoes();

  static const std::vector<Cut> Skull, MaleTrunk, FemaleTrunk, Arm, Leg;

  MeshBuilder& m;
  const Look& look;
  bool masked;
};

}  // namespace content
