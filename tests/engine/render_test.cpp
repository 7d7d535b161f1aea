#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "content/kit/mesh_builder.h"
#include "content/kit/model_picture.h"
#include "content/map/trees.h"
#include "engine/input/screen.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "engine/render/light.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"
#include "engine/render/terrain.h"
#include "engine/scene/game.h"
#include "engine/storage/device.h"
#include "engine/ui/atlas.h"
#include "engine/ui/draw_list.h"

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer's allocator answers this; not every compiler comes with the header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace content {
namespace {

MeshPtr Cube(const Color& color) { return MeshBuilder().Paint(color).Box({}, Vec3::One).Build(); }

/// Positive when the faces look outwards.
float VolumeOf(const Mesh& mesh) {
  float sum = 0;
  for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
    const auto corner = [&](size_t k) { return mesh.Vertices[mesh.Indices[i + k]].Position; };
    sum += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
  }
  return sum;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsEvenInAMirror) {
  const Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const std::pair<std::function<void(MeshBuilder&)>, float> solids[] = {
      {[](MeshBuilder& m) {
         m.Box({3, 1, 0}, {1, 2, 3});
       },
       6},
      {[](MeshBuilder& m) {
         m.BevelBox({1, 0, 5}, {2, 2, 2}, 0.02f);
       },
       8},
      {[](MeshBuilder& m) {
         m.Cylinder({0, 4, 1}, {0, 2, 1}, 1, 48);
       },
       2 * Pi},
      {[](MeshBuilder& m) {
         m.Smooth().Sphere({2, 2, 2}, 1, 48);
       },
       4 * Pi / 3},
      {[](MeshBuilder& m) {
         m.Torus({1, 1, 1}, Vec3::Up, 2, 0.5f, 48, 32);
       },
       Pi * Pi},
      {[&](MeshBuilder& m) { m.ExtrudeX(ell, 3, 1); }, 6},
      {[&](MeshBuilder& m) {
         m.ExtrudeY({ell.rbegin(), ell.rend()}, 1, 2);
       },
       3}};
  for (const auto& [model, volume] : solids) {
    MeshBuilder m;
    const MeshPtr mesh = m.Mirrored([&, &model = model] { model(m); }).Build();
    EXPECT_NEAR(VolumeOf(*mesh), 2 * volume, volume * 0.04f);
    for (size_t i = 0; i < mesh->Indices.size(); i += 3) {
      const auto corner = [&](size_t k) { return mesh->Vertices[mesh->Indices[i + k]]; };
      ASSERT_GT(Dot(corner(0).Normal,
                    Cross(corner(1).Position - corner(0).Position, corner(2).Position - corner(0).Position)),
                -1e-6f);
    }
  }
}

TEST(Texture, SurvivesPngAndRefusesWhatIsNotOne) {
  Texture image(3, 2, Color::Blue);
  image.At(2, 0) = {10, 20, 30, 40};
  std::vector<uint8_t> bytes = image.EncodePng();
  const TexturePtr decoded = Texture::DecodePng(bytes);
  ASSERT_TRUE(decoded);
  EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), image.Pixels()));
  bytes.resize(bytes.size() / 2);
  EXPECT_FALSE(Texture::DecodePng(bytes));
  EXPECT_FALSE(Texture::DecodePng({}));
}

TEST(Camera, ProjectsLeftHandedFromTheBottomLeftAndBack) {
  Game game;
  Screen::Resize(1280, 720);
  auto& camera = Node::Create("Camera").SetPosition({10, 0, 0}).SetAngles({0, 90, 0}).Add<Camera>();
  camera.FieldOfView = 90;
  const Vec3 point{20, 5, -10};  // ten metres ahead, ten to the right
  EXPECT_LT(Distance(camera.WorldToScreenPoint(point), {1000, 540, 10}), 0.01f);
  EXPECT_LT(Distance(camera.ScreenToWorldPoint({1000, 540, 10}), point), 0.001f);
  EXPECT_LT(Angle(camera.ScreenPointToRay({1000, 540}).Direction, point - Vec3{10, 0, 0}), 0.05f);
  EXPECT_LT(camera.WorldToScreenPoint({}).z, 0);
}

TEST(View, IsVisibleByFrustumAndLayerDistanceWithoutDrawing) {
  Game game;
  auto& camera = Node::Create("Camera").Add<Camera>();
  camera.LayerCullDistances[13] = 100;
  camera.LayerCullSpherical = true;
  MeshView& view = Show(Node::Create("Cube"), Cube(Color::Red));
  const std::tuple<Vec3, int, bool> cases[] = {{{0, 0, 90}, 13, true},  {{70, 0, 90}, 13, false},
                                               {{70, 0, 90}, 0, true},  {{0, 0, -5}, 0, false},
                                               {{0, 70, 90}, 0, false}, {{0, 0, 1100}, 0, false}};
  for (const auto& [position, layer, visible] : cases) {
    view.Object().SetPosition(position).SetLayer(layer);
    EXPECT_EQ(view.IsVisible(), visible) << position.x << " " << position.y << " " << position.z;
  }
}

// A view that stands still keeps its sphere from frame to frame; whatever moves, scales or reshapes it moves the
// sphere.
TEST(View, ItsSphereFollowsItsNodeItsParentAndItsShape) {
  Game game;
  Node& parent = Node::Create("Parent");
  Node& child = parent.AddChild("Child", {1, 0, 0});
  MeshView& view = Show(child, Cube(Color::Red));
  const auto expect = [&](const char* after, Vec3 centre, float radius) {
    const BoundingSphere sphere = view.WorldSphere();
    EXPECT_LT(Distance(sphere.Center, centre), 1e-4f) << after;
    EXPECT_NEAR(sphere.Radius, radius, 1e-4f) << after;
  };
  const float cube = Cube(Color::Red)->Box.Size().Length() / 2;
  expect("at first", {1, 0, 0}, cube);
  expect("again", {1, 0, 0}, cube);
  parent.SetPosition({0, 5, 0});
  expect("the parent moved", {1, 5, 0}, cube);
  parent.SetLocalScale(Vec3::One * 2);
  expect("the parent grew", {2, 5, 0}, cube * 2);
  child.SetLocalPosition({0, 0, 1});
  expect("the node moved", {0, 5, 2}, cube * 2);
  Node& other = Node::Create("Other").SetPosition({-10, 0, 0});
  child.SetParent(other, false);
  expect("another parent", {-10, 0, 1}, cube);
  view.Shape = MeshBuilder().Paint(Color::Red).Box({0, 3, 0}, Vec3::One * 4).Build();
  expect("another shape", {-10, 3, 1}, Vec3(4, 4, 4).Length() / 2);
}

TEST(ParticleEmitter, EmitsAtItsRateAndLetsParticlesOutliveAStop) {
  Game game;
  auto& emitter = Node::Create("Smoke").Add<ParticleEmitter>();
  emitter.Rate = 20;
  emitter.StartLifetime = 2;
  const Dice before = Random;
  game.Run(1);
  EXPECT_NEAR(emitter.ParticleCount(), 20, 1);
  emitter.Stop();
  game.Run(0.5f);
  EXPECT_NEAR(emitter.ParticleCount(), 20, 1);
  game.Run(2);
  EXPECT_EQ(emitter.ParticleCount(), 0);
  EXPECT_EQ(Dice(before).Next(), Random.Next()) << "particles must not shift the game's draws";
}

class Drawing : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    renderer = Renderer::StartOffscreen(error);
    ASSERT_TRUE(renderer) << error;
    camera.Clear = Camera::Backdrop::Solid;
  }
  Texture Draw() {
    renderer->Draw(100, 100, {});
    return renderer->Capture();
  }
  /// An interface that shows all of `image` over all of a picture of 100 by 100.
  static DrawList AllOf(const TexturePtr& image) {
    DrawList list;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(100, 0), Vec2(0, 100), Vec2(100, 0), Vec2(100, 100), Vec2(0, 100)})
      list.Vertices.push_back({corner, corner / 100, Color::White.Packed()});
    list.Batches.push_back({image, 6});
    return list;
  }
  /// The sun low in the east over a grey floor seen from above, and a red cube at `cube` casting onto it.
  void SunOverAFloorWithACube(Vec3 cube) {
    camera.Object().SetPosition({0, 12, 0}).SetAngles({90, 0, 0});
    Atmosphere::Current().ToSun = {1, 1, 0};
    Show(Node::Create("Floor"), MeshBuilder().Paint(Color::Grey).Floor({}, {40, 40}).Build());
    Show(Node::Create("Cube").SetPosition(cube), Cube(Color::Red));
  }

  Game game;
  Camera& camera = Node::Create("Camera").Add<Camera>();
  std::unique_ptr<Renderer> renderer;
};

TEST_F(Drawing, PutsThingsWhereTheyAreAndInstancesWhatIsShared) {
  RenderQuality::Current().Samples = 1;  // nothing smooths the edges afterwards
  const MeshPtr red = Cube(Color::Red);
  Show(Node::Create("Up").SetPosition({2, 2, 6}), red, materials::Emissive());
  Show(Node::Create("Behind").SetPosition({4, 4, 12}), Cube(Color::Green), materials::Emissive());
  Show(Node::Create("Down").SetPosition({-2, -2, 6}), red, materials::Emissive());
  const Texture frame = Draw();
  EXPECT_EQ(frame.At(79, 21), Rgba::From(Color::Red));
  EXPECT_EQ(frame.At(21, 79), Rgba::From(Color::Red));
  EXPECT_EQ(frame.At(21, 21), Rgba::From(Color::Black));
  EXPECT_EQ(renderer->Statistics().DrawCalls, 2);
  EXPECT_EQ(renderer->Statistics().Triangles, 36);
}

// A long mesh is sent in pieces, and only those that may be in sight go to the device: the picture is the same. So is
// one that waits packed for its first draw.
TEST_F(Drawing, OnlyThePiecesOfALongMeshThatMayBeInSightAreSent) {
  RenderQuality::Current().Samples = 1;
  constexpr int Cubes = 40;  // two metres apart, in the order they are built
  const auto row = [] {
    MeshBuilder m;
    m.Paint(Color::Red);
    for (int i = 0; i < Cubes; ++i) m.Box({static_cast<float>(2 * i - Cubes + 1), 0, 0}, Vec3::One);
    return m;
  };
  for (const bool packed : {false, true}) {
    const MeshPtr mesh = packed ? row().BuildPacked() : row().Build();
    const int all = static_cast<int>(mesh->TriangleCount());
    Node& node = Node::Create("Row");
    Show(node, mesh, materials::Emissive());
    const std::tuple<const char*, Vec3, float, bool> cases[] = {{"across the view", {0, 0, 6}, 0, true},
                                                                {"along the view", {0, 0, 60}, 90, false}};
    for (const auto& [name, position, yaw, cut] : cases) {
      const std::string what = Format("{}{}", packed ? "packed, " : "", name);
      node.SetPosition(position).SetAngles({0, yaw, 0});
      const Texture frame = Draw();
      const int sent = renderer->Statistics().Triangles;
      EXPECT_EQ(sent < all / 2, cut) << what << ": " << sent << " of " << all;
      EXPECT_EQ(renderer->Statistics().DrawCalls, 1) << what;
      if (cut) {
        EXPECT_EQ(frame.At(66, 50), Rgba::From(Color::Red)) << what << ": the cube a metre to the right";
        EXPECT_EQ(frame.At(34, 50), Rgba::From(Color::Red)) << what << ": the cube a metre to the left";
        EXPECT_EQ(frame.At(50, 50), Rgba::From(Color::Black)) << what << ": the gap between them";
      }
    }
    node.DestroyNow();
  }
}

// A software renderer shades nothing of a pass until it is handed it: a large view goes in pieces of thousands of
// triangles, not once for each call, and a small one whole. A graphics card starts on each call as it comes.
TEST_F(Drawing, OnlyASoftwareRendererIsHandedALargeViewInPieces) {
  RenderQuality::Current().Samples = 1;
  const bool software = IsSoftwareRenderer(renderer->DeviceName());
  Show(Node::Create("Small").SetPosition({0, 0, 6}), Cube(Color::Red), materials::Emissive());
  Draw();
  EXPECT_EQ(renderer->Statistics().Handovers, 0);

  constexpr int Meshes = 40, BoxesEach = 80;  // of 12 triangles, each mesh a call of its own
  for (int i = 0; i < Meshes; ++i) {
    MeshBuilder m;
    m.Paint(Color::Red);
    for (int k = 0; k < BoxesEach; ++k) m.Box({static_cast<float>(k % 10) * 0.1f, 0, 0}, Vec3::One);
    Show(Node::Create("Large").SetPosition({static_cast<float>(i % 8) - 4, static_cast<float>(i / 8) - 2, 20}),
         m.Build(), materials::Emissive());
  }
  Draw();
  const RenderStatistics& drawn = renderer->Statistics();
  ASSERT_GE(drawn.Triangles, Meshes * BoxesEach * 12);
  if (software) {
    EXPECT_GE(drawn.Handovers, 1);
    EXPECT_LE(drawn.Handovers, drawn.Triangles / 5000);
  } else {
    EXPECT_EQ(drawn.Handovers, 0);
  }
}

TEST_F(Drawing, EdgesAreSmoothWhereTheLevelAsksForItAndHardWhereItDoesNot) {
  // A wall of fine grain, in green and blue only, behind a tilted red cube.
  auto grain = std::make_shared<Texture>(64, 64);
  Dice dice(3);
  for (Rgba& pixel : grain->Pixels()) pixel = Rgba::From({0, dice.Value(), dice.Value(), 1});
  grain->Smooth = false;
  auto painted = std::make_shared<Material>(*materials::Emissive());
  painted->MainTexture = grain;
  Show(Node::Create("Wall").SetPosition({0, 0, 12}),
       MeshBuilder().Paint(Color::White).Quad({-7, -7, 0}, {-7, 7, 0}, {7, 7, 0}, {7, -7, 0}).Build(), painted);
  Show(Node::Create("Tilted").SetPosition({0, 0, 6}).SetAngles({0, 0, 30}), Cube(Color::Red), materials::Emissive());
  const auto drawn = [&](int samples) {
    RenderQuality::Current().Samples = samples;
    return Draw();
  };
  const Texture hard = drawn(1), smooth = drawn(4);
  const auto blended = [](const Texture& frame) {
    return std::ranges::count_if(frame.Pixels(), [](Rgba pixel) { return pixel.r > 40 && pixel.r < 215; });
  };
  EXPECT_EQ(blended(hard), 0);
  EXPECT_GT(blended(smooth), 10);
  // Within a face, what is painted on it stays as it was drawn.
  int changed = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 15; ++x) changed += hard.At(x, y) != smooth.At(x, y);
  }
  EXPECT_EQ(changed, 0);
}

TEST(Stripes, OnlyLongLevelFacesAreStripesAndTheCornersOfOneSideTakeTheEvenPlaces) {
  MeshBuilder m;
  m.Paint(Color::White).Triangle({9, 0, 0}, {9, 0, 1}, {10, 0, 0});  // puts the stripes' first corner at an odd place
  m.Floor({0, 0, 0}, {0.2f, 6});                                     // a stripe, across x
  m.Quad({0, 0, 3}, {5, 0, 3.4f}, {5, 0, 3.6f}, {0, 0, 3.2f});       // one across its ends, which are not parallel
  m.Floor({3, 0, 0}, {1, 1});                                        // too square
  m.Box({6, 0, 0}, {0.2f, 3, 0.2f});                                 // standing
  m.Disc({-3, 0, 0}, Vec3::Up, 0.3f, 8);                             // no quad
  m.Paint(Color::White, Pattern::Paving).Floor({0, 0, -5}, {0.2f, 6});  // keeps its pattern's place
  engine::Mesh mesh = *m.Build();
  const engine::Mesh before = mesh;
  engine::LayStripesAcross(mesh);
  ASSERT_EQ(mesh.Indices.size(), before.Indices.size());
  int stripes = 0;
  for (size_t i = 0; i < mesh.Vertices.size(); ++i) {
    const engine::Vertex& corner = mesh.Vertices[i];
    if (corner.Surface.Pattern) {
      EXPECT_EQ(corner.Uv, before.Vertices[i].Uv);
      continue;
    }
    if (corner.Uv == Vec2{}) continue;
    ++stripes;
    // Half the stripe's width, across it.
    EXPECT_NEAR(Vec2(corner.Uv).Length(), 0.1f, 0.01f);
  }
  EXPECT_EQ(stripes, 4 * 6);
  // Each triangle of a stripe has corners on both sides, each side of a stripe one way across, and the triangles are
  // the same as they were.
  for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
    const auto corner = [&](size_t k) { return mesh.Vertices[mesh.Indices[i + k]]; };
    const auto was = [&](size_t k) { return before.Vertices[before.Indices[i + k]]; };
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(corner(k).Position, was(k).Position);
    if (corner(0).Uv == Vec2{} || corner(0).Surface.Pattern) continue;
    std::set<uint32_t> sides;
    for (size_t k = 0; k < 3; ++k) {
      sides.insert(mesh.Indices[i + k] % 2);
      for (size_t j = 0; j < 3; ++j) {
        const bool sameSide = mesh.Indices[i + k] % 2 == mesh.Indices[i + j] % 2;
        EXPECT_EQ(Dot(Vec2(corner(k).Uv), Vec2(corner(j).Uv)) > 0, sameSide);
      }
    }
    EXPECT_EQ(sides.size(), 2u);
  }
}

/// A thin white stripe, slanting across a grey floor seen from above, far narrower than a pixel.
TEST_F(Drawing, ThinStripesStayWholeWhereTheLevelSmoothsEdgesAndAreAsBeforeWhereItDoesNot) {
  camera.Object().SetPosition({0, 12, 0}).SetAngles({90, 0, 0});
  Show(Node::Create("Floor"), MeshBuilder().Paint(Color::Grey).Floor({}, {40, 40}).Build(), materials::Emissive());
  MeshBuilder m;
  m.Paint(Color::White).Quad({-5, 0.05f, -0.8f}, {-5, 0.05f, -0.77f}, {5, 0.05f, 0.83f}, {5, 0.05f, 0.8f});
  engine::Mesh stripe = *m.Build();
  engine::LayStripesAcross(stripe);
  const MeshPtr shape = std::make_shared<engine::Mesh>(stripe);
  auto paint = std::make_shared<Material>(*materials::Overlay(3));
  paint->Shade = Shading::Unlit;
  MeshView& view = Show(Node::Create("Stripe"), shape, paint);
  const auto columnsShowingIt = [](const Texture& frame) {
    int columns = 0;
    for (int x = 20; x < 80; ++x) {
      int brightest = 0;
      for (int y = 0; y < 100; ++y) brightest = std::max<int>(brightest, frame.At(x, y).g);
      columns += brightest > frame.At(x, 5).g + 8;
    }
    return columns;
  };
  RenderQuality::Current().Samples = 4;
  EXPECT_EQ(columnsShowingIt(Draw()), 60);
  RenderQuality::Current().Samples = 1;
  const Texture hard = Draw();
  EXPECT_LT(columnsShowingIt(hard), 40);
  auto plain = std::make_shared<Material>(*paint);
  plain->Stripes = false;
  view.Materials = {plain};
  EXPECT_EQ(Draw().Pixels().size(), hard.Pixels().size());
  EXPECT_TRUE(std::ranges::equal(Draw().Pixels(), hard.Pixels()));
}

// The interface is always on top: a label in the world is not drawn where the interface lies, and nothing else gives
// way.
TEST_F(Drawing, ALabelGivesWayToTheInterface) {
  auto label = std::make_shared<Material>(*materials::Emissive());
  label->GivesWayToInterface = true;
  Show(Node::Create("CoveredLabel").SetPosition({2, 2, 6}), Cube(Color::Red), label);
  Show(Node::Create("Label").SetPosition({-2, 2, 6}), Cube(Color::Red), label);
  Show(Node::Create("CoveredThing").SetPosition({2, -2, 6}), Cube(Color::Green), materials::Emissive());
  DrawList interface;
  interface.Covered = {{50, 0, 50, 100}};
  renderer->Draw(100, 100, interface);
  const Texture frame = renderer->Capture();
  EXPECT_EQ(frame.At(79, 21), Rgba::From(Color::Black));
  EXPECT_EQ(frame.At(21, 21), Rgba::From(Color::Red));
  EXPECT_EQ(frame.At(79, 79), Rgba::From(Color::Green));
  EXPECT_EQ(Draw().At(79, 21), Rgba::From(Color::Red)) << "with nothing over it";
}

TEST_F(Drawing, TheSunCastsShadowsUnlessTheyAreOff) {
  SunOverAFloorWithACube({3, 3, 0});
  const Texture shaded = Draw();
  EXPECT_LT(shaded.At(50, 50).g + 25, shaded.At(20, 50).g);
  Atmosphere::Current().Shadows = false;
  EXPECT_NEAR(Draw().At(50, 50).g, shaded.At(20, 50).g, 2);

  // A level without shadows lets its map and programs go, and one with them makes them again.
  Atmosphere::Current().Shadows = true;
  RenderQuality::Current().ShadowResolution = 0;
  EXPECT_NEAR(Draw().At(50, 50).g, shaded.At(20, 50).g, 2);
  RenderQuality::Current().ShadowResolution = 2048;
  EXPECT_NEAR(Draw().At(50, 50).g, shaded.At(50, 50).g, 2);
}

/// Megabytes that the heap has handed out and not been given back, the driver's among them.
long HeapMegabytes() {
#ifdef __SANITIZE_ADDRESS__
  const std::size_t bytes = __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();
  const std::size_t bytes = heap.uordblks + heap.hblkhd;
#endif
  return static_cast<long>(bytes / (1024 * 1024));
}

/// Megabytes of the process held in memory now.
long ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

// A level change gives back all that the level left drew with: a large shadow map (32 MB) is gone from memory once
// the next level has drawn a few frames, even when frames were sent faster than they were drawn. The heap is asked
// whether the driver still holds it, and the process whether the memory went back to the system; but the address
// sanitizer keeps freed blocks for a while, to catch their use after the free, so that it alone is not asked there.
TEST_F(Drawing, ALevelChangeLeavesNoShadowMapInMemory) {
  SunOverAFloorWithACube({3, 3, 0});
  const auto drawAt = [&](int shadowResolution) {
    RenderQuality::Current().ShadowResolution = shadowResolution;
    for (int i = 0; i < 3; ++i) renderer->Draw(1280, 720, {});
    renderer->Finish();
    return std::pair{HeapMegabytes(), ResidentMegabytes()};
  };
  const auto [heapWithout, residentWithout] = drawAt(0);
  const auto [heapWith, residentWith] = drawAt(4096);
  const auto [heapAfter, residentAfter] = drawAt(0);
  EXPECT_GT(heapWith, heapWithout + 24);
  EXPECT_LT(heapAfter, heapWithout + 8) << "the driver still holds the shadow map";
#ifndef __SANITIZE_ADDRESS__
  EXPECT_GT(residentWith, residentWithout + 24);
  EXPECT_LT(residentAfter, residentWithout + 8) << "the shadow map's memory is not given back";
#endif
}

// What has stood still for a while keeps its shadow from frame to frame, and loses it the moment it moves or goes.
TEST_F(Drawing, AKeptShadowFollowsWhatMovesAndGoesWithWhatGoes) {
  SunOverAFloorWithACube({3, 3, 0});
  game.Run(6);
  const Texture shaded = Draw();
  const int drawingBoth = renderer->Statistics().Triangles;
  const auto isShaded = [&] { return Draw().At(50, 50).g + 25 < shaded.At(20, 50).g; };
  EXPECT_TRUE(isShaded());
  EXPECT_LT(renderer->Statistics().Triangles, drawingBoth) << "the shadows of what stands still are drawn once";

  const Ref<Node> cube = Node::FindInScene("Cube");
  cube->SetPosition({3, 3, 30});
  EXPECT_FALSE(isShaded()) << "no shadow is left where it stood";
  cube->SetPosition({3, 3, 0});
  EXPECT_TRUE(isShaded()) << "its shadow comes with it";
  cube->SetPosition({3, 3, 30});
  EXPECT_FALSE(isShaded()) << "nor is one left where it passed";
  cube->SetPosition({3, 3, 0});
  game.Run(6);
  EXPECT_TRUE(isShaded());
  EXPECT_TRUE(isShaded());
  cube->SetActive(false);
  EXPECT_FALSE(isShaded());
}

TEST_F(Drawing, ALampLightsWhatIsSolidAndNotWhatIsSeenThrough) {
  camera.Object().SetPosition({0, 12, 0}).SetAngles({90, 0, 0});
  Atmosphere& air = Atmosphere::Current();
  air.SunColor = air.SkyLight = air.GroundLight = {0.1f, 0.1f, 0.1f, 1};
  air.Night = 1;
  Show(Node::Create("Solid"), MeshBuilder().Paint(Color::Grey).Floor({-5, 0, 0}, {10, 20}).Build());
  Show(Node::Create("SeenThrough"), MeshBuilder().Paint(Color::Grey.WithAlpha(0.8f)).Floor({5, 0, 0}, {10, 20}).Build(),
       std::make_shared<Material>(Material{.Blend = Blending::Alpha}));
  const Texture dark = Draw();
  Node& lamp = Node::Create("Lamp").SetPosition({0, 1, 0});
  lamp.Add<Light>().Range = 8;
  const Texture lit = Draw();
  EXPECT_GT(lit.At(40, 50).g, dark.At(40, 50).g + 40);
  EXPECT_NEAR(lit.At(60, 50).g, dark.At(60, 50).g, 2);
  lamp.SetActive(false);
  EXPECT_NEAR(Draw().At(40, 50).g, dark.At(40, 50).g, 2);
}

// Lamps are left out of the program for what lies beyond their reach, which must be judged where a thing is placed.
TEST_F(Drawing, ALampLightsWhatItReachesOnlyWhereThatIsTurnedAndMoved) {
  camera.Object().SetPosition({0, 12, 0}).SetAngles({90, 0, 0});
  Atmosphere& air = Atmosphere::Current();
  air.SunColor = air.SkyLight = air.GroundLight = {0.1f, 0.1f, 0.1f, 1};
  air.Night = 1;
  // Narrow and long, turned to lie along x from -6.5 to -0.5: unturned it would lie out of the lamp's reach.
  Show(Node::Create("Turned").SetPosition({-3.5f, 0, 0}).SetAngles({0, 90, 0}),
       MeshBuilder().Paint(Color::Grey).Floor({}, {1, 6}).Build());
  const Texture dark = Draw();
  Node::Create("Lamp").SetPosition({0.3f, 1, 0}).Add<Light>().Range = 1.8f;
  const Texture lit = Draw();
  EXPECT_GT(lit.At(44, 50).g, dark.At(44, 50).g + 10);
  EXPECT_NEAR(lit.At(20, 50).g, dark.At(20, 50).g, 2);
}

TEST_F(Drawing, AnImageThatForgetsIsPaintedAgainOnlyWhenItsPixelsAreRead) {
  int paintings = 0;
  const TexturePtr image = Texture::Lazy(
      4, 4,
      [&](Texture& blank) {
        ++paintings;
        std::ranges::fill(blank.Pixels(), Rgba::From(Color::Red));
      },
      true);
  const DrawList list = AllOf(image);
  for (int frame = 0; frame < 3; ++frame) {
    renderer->Draw(100, 100, list);
    EXPECT_EQ(renderer->Capture().At(50, 50), Rgba::From(Color::Red));
  }
  EXPECT_EQ(paintings, 1) << "drawn again from the renderer's copy";
  EXPECT_EQ(image->At(1, 1), Rgba::From(Color::Red));
  EXPECT_EQ(paintings, 2) << "its pixels went once the renderer had them";
  image->KeepPixels = true;
  renderer->Draw(100, 100, list);
  EXPECT_EQ(image->At(1, 1), Rgba::From(Color::Red));
  EXPECT_EQ(paintings, 2) << "kept while something reads them";
}

// A renderer that has an image is sent a changed rectangle alone; one that comes later is painted the whole image.
TEST_F(Drawing, AChangedRectangleIsSentAloneAndAFreshRendererGetsItAll) {
  int paintings = 0;
  bool changed = false;
  const TexturePtr image = Texture::Lazy(
      16, 16,
      [&](Texture& blank) {
        ++paintings;
        for (int y = 0; y < 16; ++y)
          for (int x = 0; x < 16; ++x) blank.At(x, y) = Rgba::From(changed && x >= 14 ? Color::Green : Color::Red);
      },
      true);
  image->Smooth = false;
  const DrawList list = AllOf(image);
  renderer->Draw(100, 100, list);
  changed = true;
  image->Put({14, 0, 2, 16, std::vector<Rgba>(32, Rgba::From(Color::Green))});
  for (int fresh = 0; fresh < 2; ++fresh) {
    if (fresh) {
      renderer.reset();
      SetUp();
    }
    renderer->Draw(100, 100, list);
    const Texture frame = renderer->Capture();
    EXPECT_EQ(frame.At(30, 50), Rgba::From(Color::Red)) << fresh;
    EXPECT_EQ(frame.At(95, 50), Rgba::From(Color::Green)) << fresh;
    EXPECT_EQ(paintings, 1 + fresh) << (fresh ? "painted whole for a renderer that had none of it" : "sent alone");
  }
}

// The atlas lets its pages' pixels go once the renderer has them, and paints a page again, white images from their
// alpha alone, for a renderer that has none of it.
TEST_F(Drawing, TheAtlasPaintsAPageAgainForAFreshRenderer) {
  DrawList list;
  const auto add = [&](const Texture& image, float left) {
    const TexturePatch patch = AddToAtlas(image);
    const Vec2 middle = patch.Uv.Low() + patch.Uv.Size() / 2;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(50, 0), Vec2(0, 100), Vec2(50, 0), Vec2(50, 100), Vec2(0, 100)})
      list.Vertices.push_back({corner + Vec2(left, 0), middle, Color::White.Packed()});
    if (list.Batches.empty() || list.Batches.back().Image != patch.Image) list.Batches.push_back({patch.Image, 0});
    list.Batches.back().VertexCount += 6;
  };
  add(Texture(6, 6, Color::Red), 0);
  renderer->Draw(100, 100, list);
  add(Texture(6, 6, Color::White.WithAlpha(0.5f)), 50);
  renderer->Draw(100, 100, list);
  const Texture first = renderer->Capture();
  EXPECT_EQ(first.At(25, 50), Rgba::From(Color::Red));
  EXPECT_NEAR(first.At(75, 50).g, 128, 2) << "half of white over black";
  renderer.reset();
  SetUp();
  renderer->Draw(100, 100, list);
  const Texture again = renderer->Capture();
  for (const int x : {25, 75}) EXPECT_EQ(again.At(x, 50), first.At(x, 50)) << x;
}

// Opaque, a compact image keeps five, six and five bits of its colours, and one whose alpha is the game's own shows
// none of it; with clear holes it keeps five bits of each colour, and with alpha between four bits of each channel.
TEST_F(Drawing, ACompactImageKeepsItsColoursToWithinAStep) {
  const Color shade{0.4f, 0.62f, 0.18f};
  struct Case {
    float Alpha;
    bool AlphaForTheGame, Holed;
    int Step;  // of red and blue
  };
  for (const auto& [alpha, alphaForTheGame, holed, step] :
       {Case{1, false, false, 4}, Case{0.3f, true, false, 4}, Case{1, false, true, 4}, Case{0.6f, false, false, 9}}) {
    const Color background = Draw().At(60, 60).ToColor();
    const auto image = std::make_shared<Texture>(4, 4, shade.WithAlpha(alpha));
    if (holed) image->At(0, 0).a = 0;
    image->Compact = true;
    image->Opaque = alphaForTheGame;
    image->Smooth = false;
    const DrawList list = AllOf(image);
    renderer->Draw(100, 100, list);
    const Rgba drawn = renderer->Capture().At(60, 60);
    const Rgba wanted = Rgba::From(alphaForTheGame ? shade : Lerp(background, shade, alpha));
    EXPECT_NEAR(drawn.r, wanted.r, step) << alpha << holed;
    EXPECT_NEAR(drawn.g, wanted.g, step / 2 + 2) << alpha << holed;
    EXPECT_NEAR(drawn.b, wanted.b, step) << alpha << holed;
  }
}

// An image seen far smaller than it is shows the mean of its pixels, whatever its sides and however it is kept: a
// level missing from its chain would leave it unfit to draw, and a level made wrongly another colour.
TEST_F(Drawing, AnImageSeenSmallShowsTheMeanOfItsPixels) {
  for (const auto& [width, height, compact] : {std::tuple{256, 256, false}, {256, 64, true}, {32, 128, false}}) {
    const auto image = std::make_shared<Texture>(width, height, Color::Red);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if ((x / 7 + y / 7) % 2 == 1) image->At(x, y) = Rgba{0, 0, 255, 255};  // squares that no sample lands between
    image->Mipmaps = true;
    image->Compact = compact;
    DrawList list;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
      list.Vertices.push_back({Vec2(40, 40) + corner * 4, corner, Color::White.Packed()});
    list.Batches.push_back({image, 6});
    renderer->Draw(100, 100, list);
    const Rgba drawn = renderer->Capture().At(42, 57);  // rows from the top
    EXPECT_NEAR(drawn.r, 128, 8) << width << "x" << height << (compact ? " compact" : "");
    EXPECT_NEAR(drawn.g, 0, 4) << width << "x" << height << (compact ? " compact" : "");
    EXPECT_NEAR(drawn.b, 128, 8) << width << "x" << height << (compact ? " compact" : "");
  }
}

// A side of odd length is spread over the next level's, so that its last row or column counts as much as any: seen
// smallest, a picture of the models' size or the weapons' (whose sides turn odd a few levels down), or of odd sides
// from the first, shows the mean of all its pixels, its right and bottom bands of another colour among them.
TEST_F(Drawing, TheLevelsOfAnImageOfOddSidesKeepItsLastRowsAndColumns) {
  struct Case {
    int Width, Height, BlueColumns, GreenRows;  // at the right and at the bottom
    bool Compact;
  };
  for (const auto& [width, height, blueColumns, greenRows, compact] :
       {Case{384, 256, 128, 0, false}, Case{320, 160, 64, 32, false}, Case{320, 160, 64, 32, true},
        Case{3, 5, 1, 1, false}}) {
    const auto image = std::make_shared<Texture>(width, height, Color::Red);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (x >= width - blueColumns)
          image->At(x, y) = Rgba{0, 0, 255, 255};
        else if (y >= height - greenRows)
          image->At(x, y) = Rgba{0, 255, 0, 255};
      }
    }
    const float blue = static_cast<float>(blueColumns) / width,
                green = static_cast<float>(greenRows) / height * (1 - blue);
    image->Mipmaps = image->Repeat = true;
    image->Compact = compact;
    // Tiled many times over a few pixels, it is seen at its smallest level, a single pixel.
    DrawList list;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
      list.Vertices.push_back({Vec2(40, 40) + corner * 8, corner * 512, Color::White.Packed()});
    list.Batches.push_back({image, 6});
    renderer->Draw(100, 100, list);
    const Rgba drawn = renderer->Capture().At(44, 55), wanted = Rgba::From({1 - blue - green, green, blue});
    const std::string which = std::to_string(width) + "x" + std::to_string(height) + (compact ? " compact" : "");
    EXPECT_NEAR(drawn.r, wanted.r, 6) << which;
    EXPECT_NEAR(drawn.g, wanted.g, 6) << which;
    EXPECT_NEAR(drawn.b, wanted.b, 6) << which;
  }
}

// Too large for the atlas, a painted sprite is a texture of its own, which keeps no pixels once the renderer has it.
TEST_F(Drawing, ALargePaintedSpriteLetsItsPixelsGoOnceDrawn) {
  RenderQuality::Current().Samples = 1;
  int painted = 0;
  const Sprite sky = Sprite::Painted(400, 4, [&](Vec2) {
    ++painted;
    return Color::Red;
  });
  const TexturePatch& patch = sky.Patch();
  EXPECT_EQ(painted, 0) << "painted when first drawn";
  const DrawList list = AllOf(patch.Image);
  for (int frame = 0; frame < 2; ++frame) {
    renderer->Draw(100, 100, list);
    EXPECT_EQ(renderer->Capture().At(50, 50), Rgba::From(Color::Red));
  }
  EXPECT_EQ(painted, 1600);
  EXPECT_EQ(patch.Image->At(399, 3), Rgba::From(Color::Red)) << "painted again when read";
  EXPECT_EQ(painted, 3200);
}

// The renderer keeps a mesh's corners' numbers in two bytes each where they are few enough: a mesh of more corners
// than two bytes can number draws the corners that its numbers name beyond them.
TEST_F(Drawing, AMeshOfManyCornersDrawsThoseItsHighNumbersName) {
  RenderQuality::Current().Samples = 1;
  const MeshPtr cube = Cube(Color::Red);
  for (const uint32_t before : {100u, 66000u}) {
    auto mesh = std::make_shared<Mesh>();
    // Corners far behind the camera, and then the cube's.
    mesh->Vertices.assign(before, Vertex{.Position = {0, 0, -500}, .Tint = Rgba::From(Color::Green)});
    mesh->Vertices.insert(mesh->Vertices.end(), cube->Vertices.begin(), cube->Vertices.end());
    for (const uint32_t index : cube->Indices) mesh->Indices.push_back(before + index);
    mesh->RecalculateBounds();
    Node& shown = Node::Create("Cube").SetPosition({0, 0, 6});
    Show(shown, mesh, materials::Emissive());
    EXPECT_EQ(Draw().At(50, 50), Rgba::From(Color::Red)) << before;
    shown.DestroyNow();
  }
}

TEST_F(Drawing, AMeshThatForgetsItsVerticesIsDrawnFromTheRenderersCopy) {
  RenderQuality::Current().Samples = 1;
  const MeshPtr cube = Cube(Color::Red);
  const size_t indices = cube->Indices.size();
  cube->ForgetVertices();
  EXPECT_FALSE(cube->Vertices.empty()) << "kept until the renderer has them";
  Show(Node::Create("Cube").SetPosition({0, 0, 6}), cube, materials::Emissive());
  for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(Draw().At(50, 50), Rgba::From(Color::Red));
  EXPECT_TRUE(cube->Vertices.empty());
  EXPECT_TRUE(cube->Indices.empty());
  EXPECT_EQ(cube->IndexCount(), indices) << "their count stays";
  EXPECT_TRUE(cube->HasForgotten());
}

TEST_F(Drawing, APackedMeshReadsBackAsItWasAndIsDrawnUntilItForgets) {
  RenderQuality::Current().Samples = 1;
  const MeshPtr plain = Cube(Color::Red);
  auto packed = std::make_shared<Mesh>(*plain);
  packed->PackVertices();
  ASSERT_TRUE(packed->IsPacked());
  EXPECT_TRUE(packed->Vertices.empty());
  EXPECT_FALSE(packed->HasForgotten()) << "a packed mesh still has its vertices";
  const std::vector<Vertex> unpacked = packed->Unpacked();
  ASSERT_EQ(unpacked.size(), plain->Vertices.size());
  for (size_t i = 0; i < unpacked.size(); ++i) {
    EXPECT_EQ(unpacked[i].Position, plain->Vertices[i].Position);
    EXPECT_EQ(unpacked[i].Normal, plain->Vertices[i].Normal);
    EXPECT_EQ(unpacked[i].Tint, plain->Vertices[i].Tint);
  }
  packed->ForgetVertices();
  Show(Node::Create("Cube").SetPosition({0, 0, 6}), packed, materials::Emissive());
  for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(Draw().At(50, 50), Rgba::From(Color::Red));
  EXPECT_FALSE(packed->IsPacked());
  EXPECT_TRUE(packed->HasForgotten());
}

// Grass grows where the ground's picture says. It reads the picture a band of rows at a time about it, each painted
// when grass first needs it: grass that comes back at a change of level neither holds a frame up painting the whole
// picture nor keeps all of it, and grass that goes lets its bands go.
TEST_F(Drawing, GrassReadsTheGroundsPictureABandAtATimeAboutIt) {
  constexpr int Rows = 512, Whole = -1;  // 3.125 m to a row over 1600 m, as on the island
  std::vector<int> painted;              // the first row of each band painted, or `Whole`
  auto data = std::make_shared<TerrainData>(TerrainData{.Cells = 160, .Heights = std::vector<float>(161 * 161)});
  data->Colors = Texture::Banded(2, Rows, [&](int top, std::span<Rgba> band) {
    painted.push_back(band.size() == 2 * Rows ? Whole : top);
    // The west half is grassland, the east half is not.
    for (size_t i = 0; i < band.size(); ++i) band[i] = Rgba::From(i % 2 ? Color::Grey.WithAlpha(0.5f) : Color::Green);
  });
  data->Colors->Mipmaps = data->Colors->Compact = data->Colors->Opaque = true;  // as the island's
  data->Grass = MeshBuilder().Paint(Color::White).Box({0, 0.2f, 0}, Vec3::One * 0.3f).Build();
  Terrain& terrain = Node::Create("Land").Add<Terrain>();
  terrain.Data = data;
  terrain.DetailDistance = 0;
  const auto trianglesOver = [&](float x, float z, int frames = 1) {
    camera.Object().SetPosition({x, 10, z}).SetAngles({90, 0, 0});
    for (int frame = 0; frame < frames; ++frame) Draw();
    return renderer->Statistics().Triangles;
  };
  const int bare = trianglesOver(400, 800);
  ASSERT_EQ(painted, std::vector<int>{Whole}) << "the renderer's copy is painted whole, once";

  terrain.DetailDistance = 80;
  EXPECT_GT(trianglesOver(400, 800), bare + 1000) << "in the first frame";
  EXPECT_LT(trianglesOver(1200, 800, 4), bare + 100) << "no grass where the picture says none grows";
  const std::vector<int> bands(painted.begin() + 1, painted.end());
  EXPECT_FALSE(bands.empty());
  EXPECT_LE(bands.size(), 3u);
  for (const int top : bands) {
    // The viewer is over row 256; grass reaches 80 m, 26 rows, about it.
    EXPECT_TRUE(top + 32 > 256 - 26 && top <= 256 + 26) << top;
    EXPECT_EQ(top % 32, 0);
  }

  terrain.DetailDistance = 0;
  trianglesOver(400, 800);
  terrain.DetailDistance = 80;
  EXPECT_GT(trianglesOver(400, 800), bare + 1000);
  EXPECT_EQ(painted.size(), 1 + 2 * bands.size()) << "without grass its bands went, and were painted again";
  EXPECT_EQ(std::ranges::count(painted, Whole), 1);
}

TEST_F(Drawing, OnlyWhatCastsIntoSightIsSentToTheShadowMap) {
  SunOverAFloorWithACube({8, 4, 0});  // out of sight, but its shadow falls into it
  const Texture shaded = Draw();
  EXPECT_LT(shaded.At(79, 50).g + 25, shaded.At(21, 50).g);
  const int triangles = renderer->Statistics().Triangles;
  // Out of sight, and so is its shadow.
  Show(Node::Create("Away").SetPosition({-15, 3, 0}), Cube(Color::Red));
  Draw();
  EXPECT_EQ(renderer->Statistics().Triangles, triangles);
}

// A camera that comes into a tree's leaves, or all but into them, looks through the tree, which would otherwise fill
// the picture, and the tree casts no shadow then either; a step farther off the tree is drawn again.
TEST_F(Drawing, TheCameraLooksThroughATreeItStandsInOrAlmostIn) {
  auto data = std::make_shared<TerrainData>(
      TerrainData{.Cells = 10, .Heights = std::vector<float>(121), .TreeKinds = TreeModels(), .HiddenBelow = 1});
  constexpr int Autumn = 4;  // orange, which nothing else here is
  data->Trees = {{.Position = {55, 0, 55}, .Kind = Autumn}};
  Node::Create("Land").Add<Terrain>().Data = data;
  const auto leafy = [&] {
    const Texture frame = Draw();
    return std::ranges::count_if(frame.Pixels(), [](Rgba pixel) { return pixel.r > pixel.b + 60; });
  };
  const std::pair<Vec3, bool> cases[] = {
      {{55, 7, 55}, false},     // in the middle of the crown
      {{55, 7, 50.2f}, false},  // a hand's breadth in front of it
      {{52, 3, 51}, false},     // under its edge, looking up into it
      {{55, 7, 45}, true},      // a few steps away
  };
  for (const auto& [eye, seen] : cases) {
    camera.Object().SetPosition(eye).SetAngles({eye.y < 5 ? -30.f : 0.f, 0, 0});
    const auto pixels = leafy();
    if (seen)
      EXPECT_GT(pixels, 1000) << eye.z;
    else
      EXPECT_LT(pixels, 100) << eye.x << " " << eye.y << " " << eye.z;
  }
  // Nor does the tree that it looks through cast a shadow: under the noon sun, the ground below is as bright as open
  // ground.
  RenderQuality::Current().ShadowResolution = 2048;
  RenderQuality::Current().ShadowDistance = 90;
  Atmosphere::Current().ToSun = {0, 1, 0};
  Show(Node::Create("Floor").SetPosition({55, 0.05f, 55}),
       MeshBuilder().Paint(Color::Grey).Floor({}, {60, 60}).Build());
  const auto below = [&](Vec3 eye) {
    camera.Object().SetPosition(eye).SetAngles({90, 0, 0});
    return Draw().At(50, 50).g;
  };
  EXPECT_NEAR(below({55, 7, 55}), below({75, 7, 55}), 6);
}

// The ground's picture holds the shade that the trees cast; whatever the level, a terrain that does without its trees
// for good, as one short of memory does, is drawn with the ground as it is without them.
TEST_F(Drawing, TreesThatAreGoneLeaveNoShadeOnTheGround) {
  const auto ground = [](bool shaded) {
    return Texture::Lazy(10, 10, [shaded](Texture& image) {
      for (Rgba& pixel : image.Pixels()) pixel = Rgba::From(Color::Grey);
      // Ten metres north of the tree, so that neither it nor its own shadow comes near.
      if (shaded) image.At(5, 3) = Rgba::From(Color::Grey.Shaded(0.4f));
    });
  };
  auto data = std::make_shared<TerrainData>(
      TerrainData{.Cells = 10, .Heights = std::vector<float>(121), .TreeKinds = TreeModels(), .HiddenBelow = -1});
  data->Colors = ground(true);
  data->BareColors = ground(false);
  constexpr int Autumn = 4;  // orange, which nothing else here is
  data->Trees = {{.Position = {55, 0, 55}, .Kind = Autumn}};
  Atmosphere::Current().ToSun = {0, 1, 0};
  for (const auto& [resolution, reach] : {std::pair{0, 0.f}, {2048, 90.f}, {4096, 160.f}}) {
    RenderQuality::Current().ShadowResolution = resolution;
    RenderQuality::Current().ShadowDistance = reach;
    Node& land = Node::Create("Land");
    Terrain& terrain = land.Add<Terrain>();
    terrain.Data = data;
    camera.Object().SetPosition({55, 60, 60}).SetAngles({90, 0, 0});
    const auto look = [&] {
      const Texture frame = Draw();
      // The shade lies across the middle of the picture from the tree, and bare ground to its left.
      const int leafy =
          static_cast<int>(std::ranges::count_if(frame.Pixels(), [](Rgba pixel) { return pixel.r > pixel.b + 60; }));
      return std::pair{leafy, frame.At(50, 42).g + 20 < frame.At(20, 42).g};
    };
    const auto [leaves, shaded] = look();
    EXPECT_GT(leaves, 50) << resolution;
    EXPECT_TRUE(shaded) << "the tree's shade is on the ground at " << resolution;
    terrain.RemoveVegetation();
    const auto [leavesAfter, shadedAfter] = look();
    EXPECT_EQ(leavesAfter, 0) << resolution;
    EXPECT_FALSE(shadedAfter) << "the shade stayed without its tree at " << resolution;
    land.DestroyNow();
  }
}

// Below the horizon the sky is the horizon's colour, which costs a clear; above it the sky is drawn, whatever the tilt.
TEST_F(Drawing, TheSkyFillsWhatNothingCoversAndRisesAboveTheHorizon) {
  RenderQuality::Current().Samples = 1;  // no pass afterwards
  camera.Clear = Camera::Backdrop::Sky;
  Atmosphere::Current().CloudCover = 0;
  const Rgba horizon = Rgba::From(Atmosphere::Current().Horizon);
  const auto bluer = [&](Rgba pixel) { return pixel.r + 30 < horizon.r; };
  camera.Object().SetAngles({0, 0, 30});  // rolled, looking level
  Texture frame = Draw();
  EXPECT_TRUE(bluer(frame.At(50, 2)));
  EXPECT_EQ(frame.At(50, 97), horizon);
  EXPECT_EQ(frame.At(2, 60), horizon) << "the rolled horizon runs low on the left";
  EXPECT_TRUE(bluer(frame.At(97, 60)));
  EXPECT_EQ(renderer->Statistics().DrawCalls, 1);
  camera.Object().SetAngles({-70, 0, 0});
  EXPECT_TRUE(std::ranges::all_of(Draw().Pixels(), bluer)) << "looking up, all of it is sky";
  camera.Object().SetAngles({70, 0, 0});
  frame = Draw();
  EXPECT_TRUE(std::ranges::all_of(frame.Pixels(), [&](Rgba pixel) { return pixel == horizon; }));
  EXPECT_EQ(renderer->Statistics().DrawCalls, 0) << "looking down, none of it is drawn";
}

TEST(Sight, HoldsASphereThatPassesThroughIt) {
  const Sight sight(Pose{}, 90, 0, 1, 0.1f, 100);
  const std::tuple<Vec3, Vec3, bool> cases[] = {
      {{0, 0, 10}, {}, true},           {{0, 0, -10}, {}, false},          {{0, 0, -10}, {0, 0, 20}, true},
      {{-30, 0, 10}, {60, 0, 0}, true}, {{-30, 0, 10}, {10, 0, 0}, false}, {{0, 0, 150}, {0, 0, 40}, false},
      {{0, 30, 10}, {0, 0, 10}, false}};
  for (const auto& [center, path, held] : cases) {
    EXPECT_EQ(sight.HoldsAlong({center, 1}, path), held) << center.x << " " << center.y << " " << center.z;
  }
}

// Also once it has let its vertices go: its weights stay, and say that it bends.
TEST_F(Drawing, ASkinnedMeshFollowsItsBone) {
  for (const bool forgets : {false, true}) {
    Node& root = Node::Create("Body").SetPosition({0, 0, 6});
    Node& bone = root.AddChild("Bone");
    auto& view = root.Add<SkinnedView>();
    view.Shape = MeshBuilder().Paint(Color::Red).Bone(0).Box({}, Vec3::One).Build();
    if (forgets) view.Shape->ForgetVertices();
    view.SetMaterial(materials::Emissive());
    view.Bind({bone});
    bone.SetLocalPosition({2, 0, 0});
    for (int frame = 0; frame < 2; ++frame) {
      const Texture drawn = Draw();
      EXPECT_EQ(drawn.At(79, 50), Rgba::From(Color::Red)) << forgets << frame;
      EXPECT_EQ(drawn.At(50, 50), Rgba::From(Color::Black)) << forgets << frame;
    }
    EXPECT_EQ(view.Shape->Vertices.empty(), forgets);
    root.DestroyNow();
  }
}

TEST_F(Drawing, AModelsPictureIsFramedOnAClearGroundWithEdgesAsSmoothAsTheLevelAsks) {
#ifdef __SANITIZE_ADDRESS__
  // Under the leak checker, a process whose driver drew a picture without samples makes the checker's own thread
  // tracer crash as the process ends, with no leak reported: that half is checked in the build without sanitizers.
  const std::vector<int> levels = {4};
#else
  const std::vector<int> levels = {1, 4};
#endif
  for (const int samples : levels) {
    RenderQuality::Current().Samples = samples;
    const TexturePtr picture = ModelPicture([] { return Cube(Color::Red); }, {.Width = 64, .Height = 64});
    EXPECT_EQ(picture->At(32, 32).a, 255);
    EXPECT_GT(picture->At(32, 32).r, 100);
    for (int i = 0; i < 64; ++i)
      EXPECT_EQ(picture->At(i, 0).a + picture->At(0, i).a + picture->At(63, i).a + picture->At(i, 63).a, 0);
    const auto edge =
        std::ranges::count_if(picture->Pixels(), [](Rgba pixel) { return pixel.a > 20 && pixel.a < 235; });
    if (samples == 1) {
      EXPECT_EQ(edge, 0);
    } else {
      EXPECT_GT(edge, 40);
    }
  }
}

// Shown in the interface, a model's picture is drawn before the frame, and lets its pixels go once the renderer has
// it; it is drawn again, the same, when they are read after that.
TEST_F(Drawing, AModelsPictureInTheInterfaceLetsItsPixelsGo) {
  int drawn = 0;
  const TexturePtr picture = ModelPicture(
      [&] {
        ++drawn;
        return Cube(Color::Red);
      },
      {.Width = 64, .Height = 64});
  for (int frame = 0; frame < 2; ++frame) {
    renderer->Draw(100, 100, AllOf(picture));
    EXPECT_GT(renderer->Capture().At(50, 50).r, 100);
  }
  EXPECT_EQ(drawn, 1);
  EXPECT_GT(picture->At(32, 32).r, 100);
  EXPECT_EQ(drawn, 2) << "its pixels went once the renderer had them";
}

}  // namespace
}  // namespace content
