/*
 * Fills the map with what moves, sounds or changes: people, advert screens, water, birds, smoke
 * and things to shove. A template shows a mesh and attaches components that do the work at run
 * time, so most of the code here sets their fields and points them at child nodes. Shapes that are
 * the same everywhere come from a cache by name, while those that depend on a size are built along
 * with the template and captured by it. Textures are computed pixel by pixel rather than loaded.
 */
#include "content/map/scenery/life.h"

#include "content/kit/effects.h"
#include "content/models/people/person.h"
#include "content/sounds/common_sounds.h"
#include "content/vehicles/actors.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/marks.h"
#include "game/core/layers.h"
#include "game/world/animations.h"
#include "game/world/billboards.h"
#include "game/world/distance_culling.h"
#include "game/world/flashes.h"
#include "game/world/lifetimes.h"
#include "game/world/movers.h"
#include "game/world/physical_props.h"

namespace content::life {
namespace {

using namespace palette;

// Sets the width of the sheet and the number of frames the screen steps through. AdvertColor must
// draw a poster for each index below it.
constexpr int Adverts = 4;

/// Four posters side by side: a sun over waves, rings, stripes and a heart of dots.
Color AdvertColor(int advert, Vec2 p) {
  // p has its origin in the middle of the poster, with x from -2 to 2 and y from -1 to 1, up being
  // positive.
  switch (advert) {
    case 0:
      // The waves are tested first, so they cover the lower part of the sun, which has a radius of
      // 0.55.
      return p.y < -0.3f + std::sin(p.x * 7) * 0.08f ? Blue : p.Length() < 0.55f ? Yellow : Lerp(Orange, Pink, p.y);
    // Each ring is 0.25 wide: a distance of 0.1 gives 0 and red, 0.3 gives 1 and white.
    case 1: return FloorToInt(p.Length() * 4) % 2 ? White : Red;
    case 2: return Abs(p.x) + Abs(p.y) < 0.7f ? White : FloorToInt((p.x + p.y + 4) * 2.5f) % 2 ? Teal : Lime;
    // The square root lifts the outline on both sides of the middle, which makes the notch: the
    // shape ends at y = 0.33 for x = 0 but at 0.59 for x = 0.3.
    default: return Square(p.x) + Square(p.y * 1.2f + 0.25f - std::sqrt(Abs(p.x)) * 0.7f) < 0.42f ? Pink : Purple;
  }
}

TexturePtr AdvertSheet() {
  constexpr int Width = 128, Height = 64;
  // The lambda captures nothing, so it can run after this function has returned.
  return Texture::Lazy(Width * Adverts, Height, [](Texture& sheet) {
    for (int y = 0; y < Height; ++y) {
      for (int x = 0; x < sheet.Width(); ++x) {
        // The column picks the poster and the remainder the place on it. Pixel (200, 16) falls in
        // poster 1, at (72 - 64) / 32 = 0.25 across and (32 - 16) / 32 = 0.5 up.
        sheet.At(x, y) =
            Rgba::From(AdvertColor(x / Width, Vec2(x % Width - Width / 2, Height / 2 - y) * (2.f / Height)));
      }
    }
  });
}

TexturePtr Caustics() {
  constexpr int Size = 64;
  TexturePtr texture = Texture::Lazy(Size, Size, [](Texture& image) {
    for (int y = 0; y < Size; ++y) {
      for (int x = 0; x < Size; ++x) {
        // One tile is a full turn in both directions, and the warps below use whole multiples of
        // it, so opposite edges meet without a seam.
        const float u = 360.f * x / Size, v = 360.f * y / Size;
        // Each sine is zero along a wavy line, and the smaller of the two is zero along either
        // set. Those lines take the pale colour and form the net.
        const float net = Min(Abs(SinDeg(u + 35 * SinDeg(v * 2))), Abs(SinDeg(v + 30 * CosDeg(u * 2))));
        image.At(x, y) = Rgba::From(Lerp(Color::Hex(0xA8EEF0), Shallows, net * 3));
      }
    }
  });
  // Repeat is needed because the pool's texture coordinates run past 1.
  texture->Repeat = texture->Mipmaps = true;
  return texture;
}

/// It stands still until the player's vehicle touches it.
void MakeShovable(Node& node, float mass) {
  node.Tag = Tag::NoDamage;
  node.Add<Body>().SetKinematic(true).Mass = mass;
  node.Add<BeginKine>();
}

}  // namespace

Template Caller(int look, bool officer) {
  return {"Caller", [=](Node& node) {
            // look chooses both the person and the chatter on the radio, so equal looks also sound
            // alike.
            AddPerson(node.SetLayer(SmallLayer), officer ? OfficerLook(look) : CivilianLook(look), ExtraGraph());
            AddSound(node, sounds::RadioChatter(look), {.Volume = 0.25f, .Range = 18});
            node.Add<ManAnim>();
            node.Add<DistanceMedium>().isDelaiDesactive = false;
          }};
}

Template Chat(int look) {
  return {"Chat", [=](Node& node) {
            node.SetLayer(SmallLayer).Add<DistanceMedium>().isDelaiDesactive = false;
            // The two stand 1.4 apart: the speaker faces +Z and the listener is turned round to
            // face back.
            AddPerson(node.AddChild("Speaker", {0, 0, -0.7f}), CivilianLook(look), ExtraGraph()).Play("Talk");
            Node& listener = node.AddChild("Listener", {0, 0, 0.7f}, Quat::Yaw(180));
            // The next look along, so that the two are not given the same one.
            AddPerson(listener, CivilianLook(look + 1), ExtraGraph());
            listener.Add<StartAnimAtTime>();
          }};
}

Template AdvertScreen(Vec2 size) {
  const float x = size.x / 2, y = size.y / 2;
  // Built once for each call and held by the lambda. It is not cached by name, since the size
  // differs from screen to screen.
  const MeshPtr panel = MeshBuilder().Quad({x, -y, 0}, {x, y, 0}, {-x, y, 0}, {-x, -y, 0}, {1, 1}).Build();
  return {"AdvertScreen", [panel](Node& node) {
            // One material for all screens, made when the first of them is placed. The depth bias
            // keeps the panel from flickering against the wall behind it.
            static const auto lit = std::make_shared<Material>(
                Material{.MainTexture = AdvertSheet(), .Shade = Shading::Unlit, .DepthBias = 2});
            auto& watcher = node.SetLayer(MediumLayer).Add<DisableOnRenderer>();
            watcher.MainRenderer = Show(node, panel, lit);
            auto& frames = node.Add<AnimatedTextureUVs>();
            // Must equal the number of posters in the sheet, so that one frame shows exactly one
            // of them.
            frames.uvTieX = Adverts;
            frames.fps = 1;
            // The glow comes from a point 6 in front of the panel and is a child node, so the
            // watcher can switch it off without touching the screen.
            Node& spill = node.AddChild("Spill", {0, 0, 6});
            auto& light = spill.Add<Light>();
            light.Range = 28;
            light.Tint = Pink;
            light.AfterDark = true;
            watcher.ToDisable = {spill};
          }};
}

Template Pool(Vec2 size) {
  const float x = size.x / 2, z = size.y / 2;
  // The texture repeats every 3 units whatever the size: a pool of 12 by 6 shows it 4 by 2 times.
  const MeshPtr water = MeshBuilder()
                            .Paint(White, finish::NightLit)
                            .Quad({-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, size / 3)
                            .Build();
  return {"Pool", [water](Node& node) {
            // All pools share this material and its computed texture; only the sheet of water is
            // their own.
            static const auto rippling =
                std::make_shared<Material>(Material{.MainTexture = Caustics(), .Gloss = 0.5f, .DepthBias = 3});
            Show(node.SetLayer(LargeLayer), water, rippling).CastsShadow = false;
            auto& drift = node.Add<TextureAnimatorLac>();
            drift.Speed = {0.8f, 0};
            drift.Amplitude = {0.15f, 0};
          }};
}

Template Balloon(const std::string& caption) {
  return {"Balloon", [caption](Node& node) {
            constexpr float Height = 30;
            Show(node.SetLayer(LargeLayer), CachedMesh("map/balloon", [](MeshBuilder& m) {
                   // The rope is drawn from the ground first. Move then shifts the origin to its
                   // upper end, so the envelope's profile can start at 0.
                   m.Paint(White).Cone({}, {0, Height, 0}, 0.05f, 0.05f, 3, false).Move({0, Height, 0}).Smooth();
                   m.Lathe({{0, 0}, {2.4f, 1.6f}, {3.8f, 4.4f}, {3, 7.2f}, {0, 8.6f}}, 12,
                           [&](int, int side) { m.Paint(side % 2 ? Red : Yellow, finish::Gloss); });
                 }));
            // The banner hangs 3 below the envelope. It is separate from the cached mesh because
            // the caption differs, and because it turns on its own.
            Node& banner = node.AddChild("Banner", {0, Height - 3, 0});
            auto& text = banner.Add<WorldText>();
            text.Text = caption;
            text.Size = 3;
            banner.Add<BillboardLook>();
            node.Add<DistanceObject>();
          }};
}

const Template& BlueLamp() {
  static const Template lamp{"BlueLamp", [](Node& node) {
                               Show(node.SetLayer(SmallLayer),
                                    CachedMesh("map/blue lamp", [](MeshBuilder& m) { m.Sphere({}, 0.28f, 8); }),
                                    materials::Emissive());
                               // The sphere is given no paint; its colour comes from this swing
                               // between two blues.
                               auto& pulse = node.Add<ColorLerp>();
                               pulse.col1 = PoliceBlue;
                               pulse.col2 = Color::Hex(0xA5DBFF);
                               pulse.Hz = 2.5f;
                             }};
  return lamp;
}

const Template& Pigeons() {
  static const Template pigeons{"Pigeons", [](Node& node) {
                                  Show(node.SetLayer(SmallLayer), CachedMesh("map/pigeons", [](MeshBuilder& m) {
                                         // A fixed seed, so the flock has the same arrangement
                                         // whenever the mesh is built.
                                         Dice luck(9);
                                         for (int i = 0; i < 8; ++i) {
                                           m.At(luck.InSphere().Flat() * 2.5f, {0, luck.Range(0, 360), 0}, [&] {
                                             // Birds 0 and 4 are white, the other six grey.
                                             m.Paint(i % 4 ? Grey : White)
                                                 .Ellipsoid({0, 0.11f, 0}, {0.08f, 0.09f, 0.19f}, 4)
                                                 .Paint(Slate)
                                                 .Sphere({0, 0.23f, 0.12f}, 0.05f, 4);
                                           });
                                         }
                                       }));
                                  // Much wider than the flock, which lies within about 2.5, so
                                  // that the zone is entered well before the birds are reached.
                                  node.Add<SphereCollider>(9.f).SetTrigger();
                                  node.Add<Zone>();
                                }};
  return pigeons;
}

const Template& RoofFan() {
  static const Template fan{"RoofFan", [](Node& node) {
                              Show(node.SetLayer(SmallLayer), CachedMesh("map/fan housing", [](MeshBuilder& m) {
                                     m.Paint(Silver, Pattern::Corrugated)
                                         .Block({}, {2.6f, 1.2f, 2.6f})
                                         .Paint(Black)
                                         .Disc({0, 1.22f, 0}, Vec3::Up, 1.1f);
                                   }));
                              // The blades are a node of their own, so that they can spin over the
                              // still housing. They sit at 1.28, clear of the black disc at 1.22.
                              Node& blades = node.AddChild("Blades", {0, 1.28f, 0});
                              Show(blades, CachedMesh("map/fan", [](MeshBuilder& m) {
                                     m.Paint(Grey).Box({}, {2, 0.04f, 0.35f}).Box({}, {0.35f, 0.04f, 2});
                                   }));
                              blades.Add<RotateY>();
                              auto& range = node.Add<DisableOnDistance>();
                              // Only the blades are switched off with distance; the housing stays
                              // in view.
                              range.ToDisable = {blades};
                            }};
  return fan;
}

const Template& ChimneySmoke() {
  static const Template smoke{"ChimneySmoke", [](Node& node) {
                                // The two tinted materials are made once and shared by every
                                // chimney.
                                static const std::vector shades{materials::Tinted(White, materials::Smoke()),
                                                                materials::Tinted(Grey, materials::Smoke())};
                                auto& plume = effects::Steam(node.SetLayer(LargeLayer), 3);
                                plume.Rate = 2;
                                plume.StartLifetime = {5, 7};
                                plume.Acceleration = {2, 3, 0.5f};
                                // Starts with the plume already grown; otherwise it would take
                                // seconds to build up each time.
                                plume.Prewarm = true;
                                auto& shade = node.Add<RandomMaterials>();
                                shade.AllMat = shades;
                                shade.MyPart = plume;
                                node.Add<DistanceRunway>();
                              }};
  return smoke;
}

const Template& BeachBall() {
  static const Template ball{"BeachBall", [](Node& node) {
                               Show(node.SetLayer(SmallLayer), CachedMesh("map/beach ball", [](MeshBuilder& m) {
                                      // Each colour covers two of the twelve sides, so side / 2
                                      // runs from 0 to 5. The number of sides must stay twice the
                                      // number of colours, or the index leaves the array.
                                      constexpr Color Gores[] = {Red, White, Blue, White, Yellow, White};
                                      m.Smooth().Lathe(
                                          {{0, 0}, {0.42f, 0.18f}, {0.6f, 0.6f}, {0.42f, 1.02f}, {0, 1.2f}}, 12,
                                          [&](int, int side) { m.Paint(Gores[side / 2], finish::Gloss); });
                                    }));
                               // Radius and centre match the profile, which is 1.2 high, so the
                               // ball rests on the ground.
                               node.Add<SphereCollider>(0.6f, Vec3::Up * 0.6f).Bounce = 0.7f;
                               MakeShovable(node, 3);
                             }};
  return ball;
}

const Template& Dumpster() {
  static const Template dumpster{"Dumpster", [](Node& node) {
                                   Show(node.SetLayer(SmallLayer), CachedMesh("map/dumpster", [](MeshBuilder& m) {
                                          m.Paint(Pine, finish::Satin)
                                              .Taper({}, {1.7f, 0.9f}, {1.9f, 1.1f}, 1.15f)
                                              .Paint(Black)
                                              .BevelBox({0, 1.22f, 0}, {2, 0.16f, 1.2f}, 0.06f);
                                        }));
                                   // The height of 1.3 takes in the lid, whose top is at 1.22 +
                                   // 0.08.
                                   node.Add<BoxCollider>(Vec3{1.9f, 1.3f, 1.1f}, Vec3::Up * 0.65f);
                                   MakeShovable(node, 90);
                                   node.Add<AddGravity>();
                                 }};
  return dumpster;
}

const Template& Surf() {
  // Nothing to see here, only a looping sound that carries far.
  static const Template surf{"Surf", [](Node& node) {
                               AddSound(node, sounds::Sea(),
                                        {.Volume = 0.45f, .Loop = true, .PlayOnEnable = true, .Range = 260});
                               node.Add<DistanceObject>();
                             }};
  return surf;
}

Template Exhibit(int vehicle) {
  return {"Exhibit", [vehicle](Node& node) {
            // The mesh is fetched when the exhibit is placed, not when the template is made. The
            // collider below takes its triangles from the same mesh.
            const MeshPtr mesh = VehicleMesh(vehicle);
            Show(node.SetLayer(LargeLayer), mesh);
            // What it shows is what stops a car: a wing overhead does not, a box round the hull would.
            node.Add<MeshCollider>(std::make_shared<TriangleList>(TriangleList{mesh->Positions(), mesh->Indices}));
            node.Add<DistanceObject>();
          }};
}

// The returned node belongs to the parent and holds one child for each point; with no points it is
// simply empty.
Node& AddGulls(Node& parent, const std::vector<Vec3>& points) {
  const MeshPtr flock = CachedMesh("map/gulls", [](MeshBuilder& m) {
    Dice luck(3);
    for (int gull = 0; gull < 9; ++gull) {
      // The order matters. The first turn picks a direction from the centre, the move carries the
      // gull 18 to 50 out along it and up to 16 higher, and the last turn banks it about its own
      // middle. Pop then undoes all three for the next bird.
      m.Push().Turn({0, luck.Range(0, 360), 0}).Move({-luck.Range(18, 50), luck.Range(0, 16), 0}).Turn({0, 0, -18});
      m.Paint(White).Sheet({{0, 0, 0.5f}, {0.14f, 0, 0}, {0, 0, -0.55f}, {-0.14f, 0, 0}}).Mirrored([&] {
        // The wing is modelled on one side and mirrored: the inner part rises to 0.22 and the grey
        // tip drops back to 0.1.
        m.Paint(White).Sheet({{0, 0, 0.2f}, {0.6f, 0.22f, 0.25f}, {0.6f, 0.22f, -0.1f}, {0, 0, -0.2f}});
        m.Paint(Grey).Sheet({{0.6f, 0.22f, 0.25f}, {1.3f, 0.1f, -0.2f}, {0.6f, 0.22f, -0.1f}});
      });
      m.Pop();
    }
  });
  Node& gulls = parent.AddChild("Gulls").SetLayer(MediumLayer);
  for (const Vec3& point : points) {
    Node& wheel = gulls.AddChild("Flock", point);
    Show(wheel, flock).CastsShadow = false;
    // Turning the node carries the whole flock round its point, so no gull needs to move by
    // itself.
    wheel.Add<RotationModel>().speed = 14;
    wheel.Add<DistanceObjectMini>();
  }
  return gulls;
}

}  // namespace content::life
