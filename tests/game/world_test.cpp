/*
 * Checks the world's components one at a time by running them in a simulated game and reading what
 * they leave behind. Each test sets up a `Game` first, then has `Make` spawn the component on a
 * node of its own, with the fields and neighbours it needs set in the builder. `Ball` stands in
 * for whatever touches it, and its layer decides whether it counts as the player, the officer or a
 * loose thing. Time passes only through `Frame` and `Run`, so each expectation belongs to a known
 * moment. Settings travel through the static `Config`, `Device()` and `Preferences`, which are set
 * before the component that reads them is made.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/input/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/terrain.h"
#include "engine/scene/game.h"
#include "engine/storage/device.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "game/core/layers.h"
#include "game/player/control_manager.h"
#include "game/vehicles/vehicle_physics.h"
#include "game/world/animations.h"
#include "game/world/blinkers.h"
#include "game/world/debris.h"
#include "game/world/distance_culling.h"
#include "game/world/gates.h"
#include "game/world/manage_quality.h"
#include "game/world/movers.h"
#include "game/world/physical_props.h"
#include "game/world/terrain_texture.h"
#include "game/world/weather_change.h"
#include "packages/weather/sky.h"

namespace game {
namespace {

using Control = Config::PlayerControlEnum;
using Weather = Config::WeatherEnum;

/// A component on a node of its own, furnished before it is created.
template <class T>
T& Make(const std::function<void(T&, Node&)>& furnish = {}) {
  // The furnishing runs inside the builder, after `Add` so that it can be handed the component,
  // and before `Spawn` returns. The reference given back belongs to the node and is good only
  // while that node lives; a test that expects the component to go keeps a `Ref` instead.
  const auto build = [&](Node& node) {
    T& made = node.Add<T>();
    if (furnish) furnish(made, node);
  };
  return *Spawn({"Stage", build}).template Get<T>();
}

/// A weightless ball on a layer, which the test moves by hand.
Node& Ball(int layer, Vec3 position) {
  // Without gravity the ball stays at the height and place it is given, so a test can set it
  // inside or outside a trigger and leave it there.
  Node& ball = Node::Create("Ball").SetLayer(layer).SetPosition(position);
  ball.Add<SphereCollider>(0.4f);
  ball.Add<Body>().UseGravity = false;
  return ball;
}

/// Two cells by two, of which only the north-eastern one is of the second layer.
Terrain& AddTerrain(Node& node) {
  auto& terrain = node.Add<Terrain>();
  // Two cells a side need three heights a side, hence nine. The weights go in pairs, one pair to a
  // cell, with x running fastest: the south-eastern cell has 127 and 127, an even split in which
  // neither layer has more than half of 255. The two trees are there to be counted.
  terrain.Data = std::make_shared<TerrainData>(TerrainData{.Cells = 2,
                                                           .Heights = std::vector<float>(9),
                                                           .LayerCount = 2,
                                                           .LayerWeights = {255, 0, 127, 127, 255, 0, 0, 255},
                                                           .Trees = {{}, {}}});
  return terrain;
}

ManageQuality& MakeQuality() {
  // The two containers are only added as children under these names and are not assigned to any
  // field, though a test below reads `TrafficCars` and `TrafficPedestrian` from the component.
  // Keep the spelling as it is.
  return Make<ManageQuality>([](ManageQuality& quality, Node& node) {
    quality.mainTerrain = AddTerrain(node);
    quality.allCamera = {node.Add<Camera>()};
    node.AddChild("TrafficContainerCar");
    node.AddChild("TrafficContainerPesdestrian");
  });
}

TEST(Quality, AWeakDeviceStartsAtLow) {
  struct Case {
    int Mhz, Memory;
    const char* Graphics;
    bool FirstLaunch, Low;
  };
  // The cases differ in one thing at a time. 1500 MHz means Low on the first launch only, 0 MHz
  // does not count as slow, and 1024 MB means Low even on a later launch. One of the last rows has
  // LLVM among its driver details and still is not Low, so that word alone must not decide.
  const Case cases[] = {{1500, 3000, "", true, true},
                        {1500, 3000, "", false, false},
                        {0, 3000, "", true, false},
                        {2000, 3000, "Adreno (TM) 306", true, true},
                        {2000, 1024, "", false, true},
                        {2000, 3000, "Adreno (TM) 530", true, false},
                        // Drawn on the processor: the weakest graphics of all.
                        {0, 16000, "llvmpipe (LLVM 15.0.6, 256 bits)", true, true},
                        {0, 16000, "softpipe", true, true},
                        {0, 16000, "Mesa swrast", true, true},
                        {0, 16000, "llvmpipe (LLVM 15.0.6, 256 bits)", false, false},
                        {0, 16000, "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", true, false},
                        {0, 16000, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", true, false},
                        {0, 16000, "NVIDIA GeForce GTX 1060/PCIe/SSE2", true, false}};
  for (const Case& c : cases) {
    // Each case needs a game of its own: the first software renderer is expected to be Low as on a
    // first launch, although an earlier case has already stored the key that marks a later one.
    Game game;
    Device().ProcessorMhz = c.Mhz, Device().MemoryMb = c.Memory;
    Device().DescribeGraphics(c.Graphics);
    if (!c.FirstLaunch) Preferences::SetInt("FirstLaunchQuality", 1);
    // The menu comes first, and draws at the level that the world will choose.
    EXPECT_EQ(ManageQuality::StartingLevel() == QualityEnum::Low, c.Low) << c.Graphics;
    MakeQuality();
    EXPECT_EQ(Config::Quality == QualityEnum::Low, c.Low) << c.Mhz << " " << c.Memory << " " << c.Graphics;
    // The choice is also stored, as -1 for Low and 0 otherwise.
    EXPECT_EQ(Preferences::GetInt("quality"), c.Low ? -1 : 0);
  }
}

TEST(Quality, DistancesFollowTheLevelAndTheControl) {
  struct Case {
    QualityEnum Level;
    Control With;
    int Memory;
    std::array<float, 5> Distances;  // far clip, then the four layers
  };
  // The first two cases differ only in the control: flying leaves the far clip and the two nearer
  // layers alone and multiplies the two farther ones by 2.5, from 560 to 1400 and from 1080 to
  // 2700.
  const Case cases[] = {{QualityEnum::Medium, Control::Car, 4000, {4200, 100, 400, 560, 1080}},
                        {QualityEnum::Medium, Control::Airplane, 4000, {4200, 100, 400, 1400, 2700}},
                        {QualityEnum::High, Control::Boat, 4000, {5000, 160, 800, 2500, 4000}},
                        {QualityEnum::Low, Control::Helicopter, 1024, {2050, 42.5f, 125, 1200, 2500}}};
  for (const Case& c : cases) {
    Game game;
    Config::Quality = c.Level, Config::PlayerControl = c.With, Device().MemoryMb = c.Memory;
    const ManageQuality& quality = MakeQuality();
    game.Frame();
    const Camera& camera = *quality.allCamera[0];
    const auto& layers = camera.LayerCullDistances;
    EXPECT_EQ((std::array{camera.FarClip, layers[13], layers[14], layers[15], layers[17]}), c.Distances);
    // `AddTerrain` plants two trees. Only the case with 1024 MB falls under 1600, and there the
    // terrain must have lost them.
    EXPECT_EQ(quality.mainTerrain->TreeCount(), c.Memory < 1600 ? 0 : 2);
  }
}

TEST(Quality, VegetationComesBackInStepsAndPedestriansStayAwayAtLow) {
  Game game;
  ManageQuality& quality = MakeQuality();
  // After five frames the terrain draws vegetation again but at distance 0, so nothing shows yet;
  // the distances must have arrived ten frames later.
  game.Run(5 / 60.f);
  EXPECT_TRUE(quality.mainTerrain->DrawTreesAndFoliage);
  EXPECT_EQ(quality.mainTerrain->TreeDistance, 0);
  game.Run(10 / 60.f);
  EXPECT_EQ(quality.mainTerrain->TreeDistance, 1400);
  EXPECT_EQ(quality.mainTerrain->DetailDistance, 80);
  EXPECT_EQ(Screen::TargetFrameRate(), 50);
  Config::Quality = QualityEnum::Low;
  quality.SetITS(true);
  EXPECT_TRUE(quality.TrafficCars->IsActive());
  EXPECT_FALSE(quality.TrafficPedestrian->IsActive());
}

class Culling : public testing::Test {
 protected:
  Culling() {
    Config::ObjectDistance = Config::MediumDistance = 100;
    Config::refreshObjectQuality = true;  // as a world that was left during a pass leaves it
    Make<ManageObject>([](ManageObject& manager, Node& node) { manager.player = node; });
    for (int i = 0; i < 15; ++i) {
      objects.push_back(
          Make<DistanceMedium>([](DistanceMedium& marker, Node&) { marker.isDelaiDesactive = false; }).Object());
      // The player's node is at the origin. Distance is taken as x plus z along the ground: 60 +
      // 60 = 120 is beyond the limit of 100, though the straight line, about 85, would be within
      // it.
      objects.back()->SetPosition({60, 0, 60});
    }
  }
  long Hidden() const {
    // A destroyed node leaves its `Ref` empty and is not counted, so destroying a hidden object
    // lowers the result.
    return std::ranges::count_if(objects, [](const Ref<Node>& node) { return node && !node->IsActive(); });
  }

  // Declared before the nodes, the game exists by the time the constructor's body spawns them.
  Game game;
  std::vector<Ref<Node>> objects;
};

TEST_F(Culling, APassTakesFiveObjectsAFrameAndSurvivesTheirGoing) {
  // 50 + 50 is exactly 100, which still counts as near; the height of 900 plays no part.
  objects[14]->SetPosition({50, 900, 50});
  game.Frame();
  EXPECT_EQ(Hidden(), 5);
  // Object 0 is already hidden and object 7 not yet visited. The count drops from 5 to 4, then the
  // second five hide only four, which makes 8. The last five hide four more, as object 14 stays:
  // 12.
  objects[0]->DestroyNow();
  objects[7]->DestroyNow();
  game.Frame();
  EXPECT_EQ(Hidden(), 8);
  game.Run(2 / 60.f);
  EXPECT_EQ(Hidden(), 12);
  EXPECT_TRUE(objects[14]->IsActive()) << "it lies exactly at the distance";
  EXPECT_FALSE(Config::refreshObjectQuality);
}

TEST_F(Culling, AFullRefreshInMidPassVisitsEverythingAgain) {
  game.Frame();
  // The first frame has hidden this object, and only a second visit can show it again. Carrying on
  // with the pass would leave all 15 hidden, and starting over at five a frame would reach only
  // ten in two frames; 14 means that everything was visited.
  objects[0]->SetPosition({});
  Config::refreshObjectsForceFullRefresh = true;
  game.Run(2 / 60.f);
  EXPECT_EQ(Hidden(), 14);
  EXPECT_FALSE(Config::refreshObjectsForceFullRefresh);
}

TEST(WeatherChange, ChangesEveryMinuteUntilAKindIsAskedFor) {
  Game game;
  auto& weather = Make<WeatherChange>([](WeatherChange& change, Node& node) {
    change.mySky = node.Add<weather::Sky>();
    change.initWeather = Weather::MostlyClear;
  });
  weather.StartStopWeatherAuto(true);
  EXPECT_EQ(weather.currentWeather, Weather::MostlyClear);
  std::map<Weather, int> seen;
  for (int minute = 0; minute < 12; ++minute) {
    game.Run(60, 10);
    ++seen[weather.currentWeather];
  }
  EXPECT_GT(seen.size(), 2u);

  // Asking for a kind takes effect at once, with no frame in between, and ends the automatic
  // changes: the 200 seconds below would otherwise hold three of them.
  weather.SetSpecificWeather(Weather::LightSnow);
  EXPECT_EQ(Atmosphere::Current().Snow, 1);
  EXPECT_EQ(Atmosphere::Current().FogDensity, 0.0006f);
  weather.SetSpecificTime(0);
  weather.StartStopTimeAuto(false);
  game.Run(200, 10);
  EXPECT_EQ(weather.currentWeather, Weather::LightSnow);
  EXPECT_EQ(Atmosphere::Current().Night, 1);
  // This change is gradual. Ten seconds on, the snow is about halfway from 1 to 0.
  weather.ChangeWeather(Weather::LightRain, false);
  game.Run(10, 10);
  EXPECT_NEAR(Atmosphere::Current().Snow, 0.5f, 0.05f);
}

TEST(WeatherChange, FogHidesTheNextStreetAndRainOnlyDimsIt) {
  Game game;
  auto& weather =
      Make<WeatherChange>([](WeatherChange& change, Node& node) { change.mySky = node.Add<weather::Sky>(); });
  // The share of a thing's own colour left at a distance, as the drawing blends it into the haze.
  const auto clear = [](float metres) {
    const Atmosphere& air = Atmosphere::Current();
    // Fog acts by the square of the distance and mist in proportion to it. At the density of
    // 0.0006 that the test above reads for light snow, fog alone leaves exp(-0.0081), about 0.99,
    // at 150 m, so the upper bound of 0.9 can only be met with mist.
    return std::exp(-Square(air.FogDensity * metres) - air.Mist * metres);
  };
  const struct {
    Weather Kind;
    float Least, Most;  // of what is left 150 m away
  } cases[] = {{Weather::Foggy, 0, 0.5f},
               {Weather::LightRain, 0.7f, 0.95f},
               {Weather::LightSnow, 0.6f, 0.9f},
               {Weather::MostlyCloudy, 0.97f, 1},
               {Weather::Sunny, 0.97f, 1}};
  for (const auto& c : cases) {
    weather.SetSpecificWeather(c.Kind);
    EXPECT_GE(clear(150), c.Least) << static_cast<int>(c.Kind);
    EXPECT_LE(clear(150), c.Most) << static_cast<int>(c.Kind);
  }
}

TEST(Doors, OpenAwayFromTheOfficerButNotForOneWhoArrivedWithThem) {
  Game game;
  auto& doors = Make<DoorsAutomatic>([](DoorsAutomatic& made, Node& node) {
    node.Add<BoxCollider>(Vec3{3, 3, 4}).SetTrigger();
    made.AllDoors = {{node.AddChild("Leaf"), 0, 90, -90}};
  });
  // `DeltaAngle` gives a signed turn, so a leaf at 270 degrees reads as -90.
  const auto yaw = [&] { return DeltaAngle(0, doors.AllDoors[0].transform->LocalAngles().y); };
  // The trigger reaches 2 m either way along z, so the officer starts inside it, and the doors
  // must stay shut. Only after he has been out at 9 m does coming in open them, to -90 from the
  // negative side and to 90 from the positive.
  Node& officer = Ball(PlayerBodyLayer, {0, 0, -1.5f});
  game.Run(3);
  EXPECT_NEAR(yaw(), 0, 0.1f);
  for (const float side : {-1.f, 1.f}) {
    officer.SetPosition({0, 0, 9});
    game.Run(2.5f);
    EXPECT_NEAR(yaw(), 0, 1);
    officer.SetPosition({0, 0, side * 1.5f});
    game.Run(2);
    EXPECT_NEAR(yaw(), side * 90, 1);
  }
}

TEST(Barrier, StaysUpUntilTheLastHasLeft) {
  Game game;
  auto& barrier = Make<PassageBarrier>([](PassageBarrier& made, Node& node) {
    node.Add<BoxCollider>(Vec3{8, 3, 8}).SetTrigger();
    node.Add<SoundSource>();
    made.Barriere = node.AddChild("Arm");
  });
  Node &car = Ball(PlayerLayer, {-2, 0, 0}), &crate = Ball(LooseLayer, {2, 0, 0});
  // Both start inside the trigger, which reaches 4 m, and a move of 20 m takes one out. When the
  // car goes, the crate still holds the arm up at -80; when the crate goes too, the arm comes down
  // to 0.
  for (const auto& [leaver, pitch] : {std::pair{&car, -80.f}, {&crate, 0.f}}) {
    game.Run(1);
    leaver->Move({0, 0, 20});
    game.Run(1);
    EXPECT_NEAR(DeltaAngle(0, barrier.Barriere->LocalAngles().x), pitch, 0.1f);
  }
}

TEST(LevelCrossing, LeavesAKnockedOffArmAlone) {
  Game game;
  auto& crossing = Make<PassageNiveau>([](PassageNiveau& made, Node& node) {
    made.Barrieres = {node.AddChild("Broken"), node.AddChild("Whole")};
    made.audioBarriere = node.Add<SoundSource>();
  });
  const Ref<Node> broken = crossing.Barrieres[0], whole = crossing.Barrieres[1];
  // A `Body` on the arm is all that tells the crossing it has been knocked off. One call then
  // lowers the whole arm within 7 seconds and has it up again by 23, while the broken one keeps
  // its angle throughout.
  broken->Add<Body>().UseGravity = false;
  crossing.EventComing();
  game.Run(7);
  EXPECT_NEAR(DeltaAngle(0, whole->LocalAngles().x), 0, 0.1f);
  EXPECT_NEAR(DeltaAngle(0, broken->LocalAngles().x), -80, 0.1f);
  game.Run(16);
  EXPECT_NEAR(DeltaAngle(0, whole->LocalAngles().x), -80, 0.1f);
}

TEST(Props, ComeLooseOnceAndGoAfterFifteenSeconds) {
  Game game;
  int effects = 0;
  // Held by `Ref`, since the prop destroys itself before the test ends and the last check asks
  // whether it has gone.
  const Ref<AddRigidbody> prop = Make<AddRigidbody>([&](AddRigidbody& made, Node& node) {
    node.Add<BoxCollider>();
    made.AddEfect = {"Effect", [&](Node&) { ++effects; }};
  });
  Ball(PlayerLayer, {0, 0, -2}).Get<Body>()->SetVelocity({0, 0, 10});
  game.Run(0.5f);
  EXPECT_EQ(prop->Object().Layer(), LooseLayer);
  // The second knock, on a prop that is already loose: it must add speed, yet the effect's
  // builder, which counts its runs, must not run again.
  prop->AddGunImpact(Vec3::Right, 1);
  game.Run(0.05f);
  EXPECT_NEAR(prop->Object().Get<Body>()->Velocity().x, 20, 0.5f);
  EXPECT_EQ(effects, 1);
  game.Run(15);
  EXPECT_FALSE(prop);
}

TEST(Buoy, SleepsUntilThePlayerTouchesItThenSpringsBack) {
  Game game;
  auto& buoy = Make<BuoySpring>([](BuoySpring& made, Node& node) {
    node.Add<SphereCollider>(0.8f);
    auto& body = node.Add<Body>();
    body.Mass = 12;
    body.Drag = 1.2f;
    body.UseGravity = false;
    made.SetEnabled(false);
  });
  const auto drift = [&] { return buoy.Object().Position().Length(); };
  // Radii of 0.8 and 0.4 m leave a gap of 1.8 m, crossed in about a quarter of a second. This ball
  // is not the player's, so the buoy is pushed but stays asleep and does not return.
  Ball(LooseLayer, {0, 0, -3}).Get<Body>()->SetVelocity({0, 0, 8});
  game.Run(2);
  const float pushed = drift();
  EXPECT_GT(pushed, 0.3f);
  game.Run(2);
  EXPECT_FALSE(buoy.IsEnabled());
  EXPECT_GE(drift(), pushed);
  Node& boat = Ball(PlayerLayer, buoy.Object().Position() + Vec3{-3, 0, 0});
  boat.Get<Body>()->SetVelocity({8, 0, 0});
  game.Run(0.5f);
  EXPECT_TRUE(buoy.IsEnabled());
  // The boat must go, or it could stand in the way. The buoy is then set 4 m off and at rest, so
  // that only its own spring can bring it nearer.
  boat.Destroy();
  buoy.Object().SetPosition(buoy.InitPos + Vec3{0, 0, 4});
  buoy.Object().Get<Body>()->SetVelocity({});
  game.Run(3);
  EXPECT_LT((buoy.Object().Position() - buoy.InitPos).Length(), 2.f);
}

// On foot there may be no controls at all, or controls without a car; either way each crash throws one to three parts
// of the default four, and every part flies up from the crash.
TEST(Debris, IsThrownWithoutACarToo) {
  for (const bool withControls : {false, true}) {
    Game game;
    if (withControls) Make<ControlManager>([](ControlManager& made, Node&) { made.SetEnabled(false); });
    auto& debris = Make<DestroyedObjectManager>();
    std::vector<Ref<Node>> thrown;
    debris.AllPart = {{"Part", [&](Node& node) {
                         auto mesh = std::make_shared<Mesh>();
                         mesh->Box = {-Vec3::One, Vec3::One};
                         node.Add<MeshView>().Shape = mesh;
                         thrown.emplace_back(node);
                       }}};
    std::set<std::size_t> counts;
    for (int crash = 0; crash < 30; ++crash) {
      thrown.clear();
      // Crashes lie 50 m apart, so a part found within 5 m of this one cannot come from another.
      const Vec3 at = Vec3::Right * (crash * 50.f);
      debris.SetNewDestroyObject(at);
      game.Run(0.5f);
      counts.insert(thrown.size());
      for (const Ref<Node>& part : thrown) {
        ASSERT_TRUE(part);
        EXPECT_GT(part->Position().y, at.y + 0.5f) << "crash " << crash << (withControls ? ", on foot" : "");
        EXPECT_LT(Distance(part->Position().WithY(0), at), 5);
      }
    }
    // All three counts have to turn up, and no other. Thirty crashes make it very unlikely that
    // one is missed by chance.
    EXPECT_EQ(counts, (std::set<std::size_t>{1, 2, 3}));
  }
}

TEST(WorldEdge, PushesOnlyThePlayersVehicleBack) {
  Game game;
  Make<RepousseLimite>([](RepousseLimite& edge, Node& node) {
    node.Add<BoxCollider>(Vec3::One * 200).SetTrigger();
    edge.X = -1, edge.force = 10;
  });
  const Node &vehicle = Ball(PlayerLayer, {}), &crate = Ball(LooseLayer, {0, 0, 9});
  game.Run(1);
  // A force of 10 along -x for one second gives about -10 m/s. The crate is inside the same
  // trigger and must not gain any speed at all.
  EXPECT_NEAR(vehicle.Get<Body>()->Velocity().x, -10, 0.7f);
  EXPECT_EQ(crate.Get<Body>()->Velocity().x, 0);
}

TEST(TerrainTexture, ClampsAtTheEdgesAndNeedsMoreThanHalf) {
  Game game;
  const auto& ground = Make<TerrainTexture>([](TerrainTexture&, Node& node) { AddTerrain(node); });
  // The third position is far too large for a 32-bit integer, so it also catches a lookup that
  // converts before it clamps. The last is in the evenly split cell, where the second layer lacks
  // a majority and the first is returned.
  const std::pair<Vec3, int> cases[] = {
      {{15, 0, 15}, 1}, {{20, 0, 20}, 1}, {{9e9f, 0, 99}, 1}, {{-50, 0, -50}, 0}, {{15, 0, 5}, 0}};
  for (const auto& [position, layer] : cases) EXPECT_EQ(ground.GetTextureID(position), layer) << position.x;
}

TEST(SpriteAnimator, TurnsAtBothEndsAndRestsOnASingleSprite) {
  for (const auto& [count, expected] : {std::pair{3, "0121012"}, {1, "0000000"}}) {
    Game game;
    auto& animator = Make<SpriteAnimator>([count = count](SpriteAnimator& made, Node& node) {
      made.myImage = node.Add<Picture>();
      made.TimeInterval = 0.09f;
      for (int i = 0; i < count; ++i) made.allSprite.push_back(std::make_shared<Texture>(i + 1, 1));
    });
    std::string shown;
    // Each sprite is one pixel wider than the one before, so width less one is its index. It is
    // read before the frame advances, and a frame of 0.1 s outlasts the interval of 0.09 s, giving
    // one step a frame.
    for (int i = 0; i < 7; ++i, game.Frame(0.1f))
      shown += std::to_string(animator.myImage->Image.Patch().Image->Width() - 1);
    EXPECT_EQ(shown, expected);
  }
}

TEST(Blinkers, RestartWithoutDoublingAndStopHidden) {
  Game game;
  auto& blinker = Make<ClignoteMesh>([](ClignoteMesh&, Node& node) { node.Add<MeshView>(); });
  const View& view = *blinker.Object().Get<View>();
  game.Frame();
  blinker.startClignote(true);
  game.Run(0.5f);
  blinker.startClignote(true);
  // Times add up from the second start: shown at 0.9 s, hidden at 1.1 s, shown at 1.7 s. A first
  // blinking left running, half a second ahead, would switch the view at moments of its own.
  for (const auto& [seconds, shown] : {std::pair{0.9f, true}, {0.2f, false}, {0.6f, true}}) {
    game.Run(seconds);
    EXPECT_EQ(view.IsEnabled(), shown);
  }
  blinker.startClignote(false);
  game.Run(0.8f);
  EXPECT_FALSE(view.IsEnabled());
}

// The controls are there throughout; only the vehicle under them comes and goes.
TEST(Followers, WaitWhileThereIsNoVehicle) {
  Game game;
  auto& controls = Make<ControlManager>([](ControlManager& made, Node&) { made.SetEnabled(false); });
  const Node& follower = Make<JointFollow>().Object().SetPosition({1, 2, 3});
  game.Run(0.5f);
  EXPECT_EQ(follower.Position(), Vec3(1, 2, 3));
  auto& vehicle = Make<VehiclePhysics>([](VehiclePhysics& made, Node&) { made.SetEnabled(false); });
  controls.MyVehicle = vehicle;
  for (const Vec3 place : {Vec3{40, 5, -7}, Vec3{42, 5, -3}}) {
    vehicle.Object().SetPosition(place);
    game.Frame();
    EXPECT_EQ(follower.Position(), place);
  }
  // With its vehicle gone the follower must keep the last place it was given, neither returning to
  // where it began nor failing on the empty reference.
  vehicle.Object().Destroy();
  game.Run(0.5f);
  EXPECT_EQ(follower.Position(), Vec3(42, 5, -3));
}

}  // namespace
}  // namespace game
