/*
 * Builds the nodes of the outdoor world: land, water, sky, map edges and crash debris.
 * BuildEnvironment puts them together and hands the results to the managers on the Environment
 * node and to the AirplaneMaps it is given. The map itself comes as finished data from
 * TheIsland(), which is turned into colliders and renderers here. Order matters: the sky has to
 * exist before the clouds and the dome that refer to it, and the caller must have set the maps'
 * WaterContainer.
 */
#include "content/map/environment.h"

#include "content/kit/effects.h"
#include "content/map/ambience.h"
#include "content/map/cover.h"
#include "content/map/island.h"
#include "content/map/land.h"
#include "content/map/scenery/life.h"
#include "content/scenes/world_parts.h"
#include "content/sounds/common_sounds.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/core/airplane_maps.h"
#include "game/core/layers.h"
#include "game/world/clouds.h"
#include "game/world/debris.h"
#include "game/world/distance_culling.h"
#include "game/world/lifetimes.h"
#include "game/world/manage_quality.h"
#include "game/world/movers.h"
#include "game/world/physical_props.h"
#include "game/world/terrain_texture.h"
#include "game/world/water.h"
#include "game/world/weather_change.h"
#include "packages/weather/sky.h"

namespace content {
namespace {

using namespace palette;

constexpr float WaterTile = 500, WaterReach = 4000, WaterDepthOfTiles = 30;

// Both variants are made on the first call and shared from then on, so the sheet that AddSea shows
// has the very material that the quality manager holds as WaterHD. The plain one has no gloss and
// stronger ripples.
const MaterialPtr& WaterMaterial(bool detailed) {
  const auto make = [](float gloss) {
    return std::make_shared<Material>(Material{.MainTexture = WaterColors(),
                                               .Shade = Shading::Water,
                                               .Gloss = gloss,
                                               .Ripples = gloss > 0 ? 1.f : 1.3f,
                                               .DepthBias = -3,
                                               .TwoSided = true});
  };
  static const MaterialPtr materials[] = {make(0), make(1)};
  return materials[detailed];
}

MeshPtr SeaMesh() {
  static const MeshPtr sea = [] {
    constexpr uint32_t Side = 13;
    constexpr float Step = 1500;
    auto mesh = std::make_shared<Mesh>();
    for (uint32_t i = 0; i < Side * Side; ++i) {
      const Vec3 at = (Vec3(i % Side, 0, i / Side) - Vec3(Side / 2, 0, Side / 2)) * Step;
      // The texture covers just the map's square: coordinates go from 0 to 1 over Field::Size and
      // run outside that range in the open sea, as the mesh reaches 9000 metres each way.
      mesh->Vertices.push_back({at, Vec3::Up, at.XZ() / Field::Size + Vec2{0.5f, 0.5f}});
      // A point makes the square behind it, towards lower x and z. The first column and row have
      // no such neighbours, and without the test the unsigned indices would wrap round or join
      // opposite ends.
      if (i % Side && i / Side)
        mesh->Indices.insert(mesh->Indices.end(), {i, i - Side, i - Side - 1, i, i - Side - 1, i - 1});
    }
    mesh->RecalculateBounds();
    return mesh;
  }();
  return sea;
}

// Samples the terrain every 20 metres, 26 by 26 points with the tile's borders included, and stops
// at the first one lower than 1. Dry tiles then cost no colliders.
bool HoldsWater(const Vec3& middle) {
  constexpr float Step = 20;
  for (float z = -WaterTile / 2; z <= WaterTile / 2; z += Step) {
    for (float x = -WaterTile / 2; x <= WaterTile / 2; x += Step) {
      if (TheLand().Height.At(middle.x + x, middle.z + z) < 1) return true;
    }
  }
  return false;
}

/// Boxes, which the world controller makes triggers or solids, and in them a sheet that is always solid. The sheet is
/// no box, as the controller takes every box here for its own.
void AddWaterVolumes(Node& container) {
  Node& sheet = container.AddChild("WaterRiver").SetLayer(WaterLayer);
  sheet.Add<WaterRiverTrigger>();
  const Vec3 size{WaterTile, WaterDepthOfTiles, WaterTile};
  std::vector<Vec3> corners;
  // The bits of i pick the corner: the lowest gives x, the middle one z and the highest top or
  // bottom. For i = 5 that is (250, -30, -250); the four corners with i below 4 lie at height 0.
  for (int i = 0; i < 8; ++i) corners.push_back(Scaled(size, Vec3(i % 2 - 0.5f, -(i / 4), i / 2 % 2 - 0.5f)));
  for (float z = WaterTile / 2 - WaterReach; z < WaterReach; z += WaterTile) {
    for (float x = WaterTile / 2 - WaterReach; x < WaterReach; x += WaterTile) {
      if (!HoldsWater({x, 0, z})) continue;
      container.AddChild("Sea", {x, SeaLevel, z})
          .SetLayer(WaterLayer)
          .Add<BoxCollider>(size, Vec3::Down * (size.y / 2))
          .SetTrigger();
      sheet.AddChild("Sheet", {x, SeaLevel, z}).Add<ConvexCollider>(corners);
    }
  }
}

/// Pushes back, with `force` in m/s², whatever is more than `margin` metres off the map.
void AddEdges(Node& parent, float margin, float force) {
  constexpr float Thickness = 2500, Height = 20000;
  for (const Vec2 out : {Vec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    const Vec3 direction{out.x, 0, out.y};
    // The box's inner face, not its middle, has to lie at MapSize / 2 + margin, hence the extra
    // half thickness.
    Node& edge = parent.AddChild("Edge", direction * (MapSize / 2 + margin + Thickness / 2), Quat::Look(direction));
    // Two extra thicknesses of width make neighbouring edges overlap at the corners, so there is
    // no gap to slip through. The box reaches from 100 below the parent to 19900 above it.
    edge.Add<BoxCollider>(Vec3{MapSize + 2 * Thickness, Height, Thickness}, Vec3::Up * (Height / 2 - 100)).SetTrigger();
    auto& limit = edge.Add<RepousseLimite>();
    limit.X = -static_cast<int>(out.x);
    limit.Z = -static_cast<int>(out.y);
    limit.force = force;
  }
}

// The emitter is turned to look straight down, so its depth, the third box size, is measured
// vertically and a positive speed falls. A negative one rises, which is how the splashes use it.
ParticleEmitter& AddFall(Node& parent, const char* name, float height, float width, float speed) {
  auto& fall = parent.AddChild(name, Vec3::Up * height, Quat::Look(Vec3::Down, Vec3::Forward)).Add<ParticleEmitter>();
  fall.Shape = ParticleEmitter::Form::Box;
  fall.BoxSize = {width, width, height * 1.6f};
  fall.StartSpeed = {speed, speed * 1.3f};
  // Room for the densest fall: 2400 drops a second for 0.6 seconds make 1440 alive at once, and
  // 480 flakes for 3 seconds make 1440 too. A higher rate or lifetime needs a higher limit.
  fall.MaxParticles = 1500;
  fall.FadeOut = 0.15f;
  fall.SetMaterial(materials::SoftDot());
  return fall;
}

// Rain and snow hang on the node that follows the camera, so boxes 30 and 44 metres wide do for
// the whole map. The splashes get a node of their own below it, as they belong on the ground and
// not at a height relative to the camera.
void AddPrecipitation(Node& parent, weather::Sky& sky) {
  Node& follower = parent.AddChild("Precipitation");
  follower.Add<WeatherFollowCamera>();
  sky.Rain = AddFall(follower, "Rain", 7, 30, 17);
  sky.Rain->Rate = 2400;
  sky.Rain->StartLifetime = 0.6f;
  sky.Rain->StartSize = 0.055f;
  sky.Rain->Acceleration = {9, 0, 3};
  sky.Rain->Stretch = 0.05f;
  sky.Rain->StartColorMin = sky.Rain->StartColorMax = {1, 1, 1, 0.75f};
  Node& ground = follower.AddChild("Ground");
  ground.Add<StayOnGround>();
  sky.Splashes = AddFall(ground, "Splashes", 0.1f, 30, -0.8f);
  sky.Splashes->Rate = 700;
  sky.Splashes->StartLifetime = 0.25f;
  sky.Splashes->StartSize = {0.05f, 0.11f};
  sky.Splashes->StartColorMin = sky.Splashes->StartColorMax = White.WithAlpha(0.5f);
  sky.Snow = AddFall(follower, "Snow", 6, 44, 1.8f);
  sky.Snow->Rate = 480;
  sky.Snow->StartLifetime = 3;
  sky.Snow->StartSize = {0.1f, 0.2f};
  sky.Snow->Acceleration = {0.5f, 0, 0.2f};
}

// Needs `weather.mySky` to be set already, since the manager is given it here.
void AddClouds(Node& parent, WeatherChange& weather) {
  constexpr int Clouds = 6;
  // The manager's colours are greys about half as bright as a cloud.
  static const auto vapour = std::make_shared<Material>(Material{.Tint = {1.75f, 1.75f, 1.8f, 0.8f},
                                                                 .MainTexture = materials::Smoke()->MainTexture,
                                                                 .Shade = Shading::Unlit,
                                                                 .Blend = Blending::Alpha});
  auto& manager = parent.Add<CloudManager>();
  manager.myWeather = weather;
  manager.myWeatherSky = weather.mySky;
  manager.baseDistance = 1100;
  manager.cloudAngleXZ = 60;
  manager.cloudHeight = 150;
  manager.minmaxHeight = {520, 1500};
  manager.baseSizeMin = 110;
  manager.baseShapeSize = 150;
  manager.cloudRotationX = 8;
  for (const float depth : {0.5f, 0.9f}) {
    manager.cloudShape.push_back(CachedMesh(Format("map/cloud {}", depth), [&](MeshBuilder& m) {
      m.Ellipsoid({}, {1, 0.16f, depth}, 7);
    }));
  }
  weather.CloudsContainer = parent.AddChild("Clouds");
  for (int i = 0; i < Clouds; ++i) {
    auto& cloud = weather.CloudsContainer->AddChild("Cloud").Add<ParticleEmitter>();
    cloud.SetMaterial(vapour);
    cloud.Shape = ParticleEmitter::Form::Mesh;
    // A cloud neither starts by itself nor repeats: with a rate of 0 it is one burst of 9 puffs,
    // given off when something plays it.
    cloud.PlayOnEnable = cloud.Loop = false;
    cloud.Rate = 0;
    cloud.Burst = 9;
    cloud.StartSpeed = 0.3f;
    cloud.FadeOut = 0.2f;
    manager.allCloud.push_back(cloud);
  }
}

/// Far ranges all round the horizon: a ring of unit radius whose peaks fade into the haze at their feet.
MeshPtr SkylineMesh() {
  constexpr uint32_t Steps = 180;
  auto mesh = std::make_shared<Mesh>();
  // One step more than 180, so that the last pair of points falls on the first and closes the
  // ring. Each step adds a foot at index 2i and a peak at 2i + 1.
  for (uint32_t i = 0; i <= Steps; ++i) {
    const Vec3 out = DirectionOf(360.f * i / Steps);
    // Noise is read at the point's place on the circle, not at its angle, so it meets itself at
    // 360 degrees without a seam. Only values over 0.48 rise into ranges; elsewhere the peak is 0.
    const float range = Max(Noise(out.x * 2.2f + 7, out.z * 2.2f + 3) - 0.48f, 0);
    const float peak = range * (0.06f + 0.1f * Noise(out.x * 17 + 40, out.z * 17 + 40));
    mesh->Vertices.push_back({out, Vec3::Up, {}, Rgba::From(Navy.WithAlpha(0))});
    // Peaks of 0.02 or more get the full opacity of 0.2, lower ones less, and a gap between ranges
    // has opacity 0 and can't be seen.
    mesh->Vertices.push_back({out.WithY(peak), Vec3::Up, {}, Rgba::From(Navy.WithAlpha(Min(peak * 10, 0.2f)))});
    if (i > 0)
      mesh->Indices.insert(mesh->Indices.end(), {2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i});
  }
  mesh->RecalculateBounds();
  return mesh;
}

/// The dome stays with the camera, and the quality manager scales it to lie just inside the far clip.
Node& AddDome(Node& parent, weather::Sky& sky) {
  static const MeshPtr skyline = SkylineMesh();
  Node& dome = parent.AddChild("WeatherDome");
  dome.Add<KeepUpright>();
  Node& ring = dome.AddChild("Skyline");
  ring.Add<SphereSkySize>().CameraFar = 10800;
  sky.Skyline = Show(ring, skyline, materials::Translucent());
  sky.Skyline->OwnMaterial().Fogged = false;
  return dome;
}

// The mesh is made once, with the template, and the pieces spawned from it share it. As the name
// is in the cache key, two parts must not have the same name.
Template DebrisPart(const std::string& name, const std::function<void(MeshBuilder&)>& model) {
  return {name, [mesh = CachedMesh("map/debris " + name, model)](Node& node) {
            Show(node, mesh);
            // Only once it has settled does it count as a loose thing, which knocks props over and lifts barriers.
            auto& layers = node.Add<LayerDelay>();
            layers.firstLayer = SmallLayer;
            layers.secondLayer = LooseLayer;
          }};
}

void AddDebris(Node& parent) {
  Node& node = parent.AddChild("Debris");
  auto& debris = node.Add<DestroyedObjectManager>();
  debris.AllPart = {
      DebrisPart("Hubcap",
                 [](MeshBuilder& m) {
                   m.Paint(Chrome, finish::Gloss).Cone({}, {0, 0.07f, 0}, 0.24f, 0.1f);
                 }),
      DebrisPart("Bumper",
                 [](MeshBuilder& m) {
                   m.Paint(Charcoal).BevelBox({}, {0.9f, 0.14f, 0.14f}, 0.04f);
                 }),
      DebrisPart("Panel",
                 [](MeshBuilder& m) {
                   m.Paint(Silver, finish::Gloss)
                       .ExtrudeY({{-0.3f, -0.2f}, {-0.2f, 0.25f}, {0.1f, 0.1f}, {0.35f, 0.2f}, {0.25f, -0.25f}}, 0,
                                 0.05f);
                 }),
  };
  debris.DestructEffect = {"CrashEffect", [](Node& effect) {
                             effects::Puff(effect, 2.5f);
                             effects::Chips(effect.AddChild("Glass", {}, Quat::Euler(-50, 0, 0)), 1.6f, Sky);
                             effect.Add<DestroyParticles>();
                           }};
  debris.crashClips = {sounds::Crash(0), sounds::Crash(1), sounds::Crash(2)};
  debris.audioImpact = AddSound(node, {});
  // Where the developer panel's crash cut-away goes.
  debris.DebugT = node.AddChild("CrashTestPoint").SetPosition(At(Place::BigCity).Position + Vec3::Up * 1.5f);
}

}  // namespace

// The first caller waits here for the whole island to be made. Collider and picture take their
// heights from the same terrain data and hang on the same origin, so wheels touch what the eye
// sees.
Terrain& AddLand(Node& parent) {
  const Island& island = TheIsland();
  Node& ground = parent.AddChild("Ground", island.Ground->Origin).SetLayer(GroundLayer);
  ground.Tag = Tag::Terrain;
  ground.Add<HeightFieldCollider>(island.Heights);
  auto& terrain = ground.AddChild("Terrain").Add<Terrain>();
  terrain.Data = island.Ground;
  // The solids are there from the first step, for whatever starts on them before the map's parts have loaded.
  Node& solids = parent.AddChild("Solids").SetLayer(LargeLayer);
  // What only the camera keeps out of stops nothing else.
  for (int layer = 0; layer < 32; ++layer) Physics::IgnoreLayers(CameraLayer, layer);
  for (const auto& district : island.Districts) district.Contents.AddSolids(solids);
  Node& trunks = solids.AddChild("Trunks").SetLayer(SmallLayer);
  trunks.Add<MeshCollider>(island.Trunks);
  terrain.TreeSolids = trunks;
  return terrain;
}

// One flat sheet serves sea, lake and river: it lies at the parent's own height and shows wherever
// the land dips below it.
void AddSea(Node& parent) {
  Show(parent.AddChild("Surface").SetLayer(WaterLayer), SeaMesh(), WaterMaterial(true)).CastsShadow = false;
}

WeatherChange& AddWeather(Node& parent) {
  Node& node = parent.AddChild("Weather");
  auto& sky = node.Add<weather::Sky>();
  sky.RainSound = AddSound(node, sounds::Rain(), {.Volume = 0.45f, .Loop = true});
  sky.WindSound = AddSound(node, sounds::Wind(), {.Volume = 0.25f, .Loop = true});
  sky.DaySound = AddSound(node, sounds::Birds(), {.Volume = 0.07f, .Loop = true});
  sky.NightSound = AddSound(node, sounds::Crickets(), {.Volume = 0.05f, .Loop = true});
  AddPrecipitation(node, sky);
  auto& weather = node.Add<WeatherChange>();
  weather.mySky = sky;
  weather.initWeather = Config::WeatherEnum::PartlyCloudy;
  AddClouds(node, weather);
  return weather;
}

void BuildEnvironment(Node& scene, AirplaneMaps& maps) {
  constexpr int MemoryForProps = 1500;  // megabytes
  Node& node = scene.AddChild("Environment");
  auto& quality = node.Add<ManageQuality>();
  node.Add<ManageObject>();
  quality.mainTerrain = AddLand(node);
  node.Add<TerrainTexture>();
  quality.myWeather = maps.myWeather = AddWeather(node);
  quality.WeatherDome = AddDome(node, *maps.myWeather->mySky);
  quality.HideObjects = {
      life::AddGulls(node, {At(Place::Quay).Local(0, 30, 40), At(Place::Beach).Local(0, 22, 30),
                            At(Place::Lighthouse).Local(0, 45, 0), At(Place::CityMarina).Local(0, 20, 50)})};
  quality.WaterHD = WaterMaterial(true);
  quality.WaterSD = WaterMaterial(false);
  quality.TrafficCars = scene.AddChild("TrafficContainerCar");
  quality.TrafficPedestrian = scene.AddChild("TrafficContainerPesdestrian");
  AddSea(*maps.WaterContainer);
  AddWaterVolumes(*maps.WaterContainer);
  // The first stops a boat; it takes the second as well to outdo a jet.
  AddEdges(node, 0, 30);
  // Up to 200 metres off the map only the weaker ring acts. From 200 to 2500 both do, 30 and 170
  // together, as the first ring is 2500 thick.
  AddEdges(node, 200, 170);
  Node& installations = node.AddChild("Installations");
  // Installations go in at once; the sights and props of the same districts come through the
  // resources listed below, whose names must match those that RegisterMap registers.
  for (const auto& district : TheIsland().Districts) district.Contents.AddInstallations(installations);
  AddDebris(maps.Object());
  for (const std::string& resource : DistrictResources()) maps.mapObjects.push_back({resource});
  maps.mapObjects.push_back({PropsResource, MemoryForProps});
}

}  // namespace content
