#pragma once

#include "content/models/vehicles/vehicle_model.h"

// What aircraft and helicopters are built from.
namespace content {

/// A rounded body along Z, in seven bands from the keel (0) to the roof (6). Band 3 carries the stripe.
class Fuselage {
 public:
  /// A cross-section, in shares of the body's length (from the nose), width and height.
  struct Station {
    float At, Width, Low, High;
    int GlassFrom = 0, GlassTo = 0;  // the bands that are windows, from here to the next station
  };

  /// `keel` is the lowest point of the nose's station plane; `squareness` runs from 2 (round) to about 5.
  Fuselage(std::vector<Station> stations, Vec3 keel, Vec3 size, float squareness);

  /// On the right-hand side, at shares of the length and of the height there.
  Vec3 Surface(float along, float up) const;
  Vec3 Middle(float along, float up) const { return Surface(along, up).WithX(0); }
  /// With `Detail::Full` its windows are clear, and the cabin behind them is lined.
  void Skin(MeshBuilder& m, Detail detail, const Livery& paint) const;
  /// A row of dark windows down each side.
  void Portholes(MeshBuilder& m, float from, float to, float up, float size) const;
  /// The livery's word on both sides.
  void Write(MeshBuilder& m, const Livery& paint, float along, float up, float height) const;

 private:
  Station StationAt(float along) const;
  Ring RingOf(const Station& station) const;

  std::vector<Station> stations;
  Vec3 keel, size;
  Outline profile;  // half width by height, both as shares
};

/// A wing, a tailplane or a fin, between the leading edges of its root and its tip.
struct Foil {
  Vec3 Root, Tip;
  float RootChord, TipChord;
  float Thickness = 0.12f;  // a share of the chord
  bool Upright = false;

  /// At shares of the span and of the chord.
  Vec3 Point(float span, float chord) const {
    return Lerp(Root, Tip, span) + Vec3::Back * (Lerp(RootChord, TipChord, span) * chord);
  }
  Foil OnSide(float side) const {
    return {Root.WithX(Root.x * side), Tip.WithX(Tip.x * side), RootChord, TipChord, Thickness, Upright};
  }
  /// All but the control surface, which runs from `flapFrom` of the span to near the tip; 1 leaves no gap for one.
  void Model(MeshBuilder& m, const Color& color, const Color& tip, float flapFrom = 1) const;
  /// That surface as a piece, hinged about its X axis, or about Y on a fin.
  void AddFlap(VehicleModel& model, std::string name, const Color& color, float flapFrom) const;
};

/// Blades about the Y axis, in the current space.
void RotorBlades(MeshBuilder& m, int blades, float radius, float chord, const Color& tip);
/// The blur of a fast rotor about the Y axis, for `materials::Translucent`.
MeshPtr RotorDisc(float radius);
/// A streamlined pod along Z, with its nose at `nose`: an engine, a tank, a sponson.
void Pod(MeshBuilder& m, Vec3 nose, float length, float width, float height, float bluntness = 0.5f);

}  // namespace content
