/*
 * Pins rules that decide what the player gets: settings read at start-up, drawing quality, ranks,
 * unlocks, the order of police missions, canvas scaling and the end-of-mission zone. Most tests
 * store preferences or fake device values first and then run the real component or function
 * against them. These inputs, like the Config fields, are shared state, so the order matters: what
 * StartUp is to read must be stored before the component is added.
 */
#include "content/content.h"
#include "engine/physics/physics.h"
#include "engine/render/atmosphere.h"
#include "engine/scene/game.h"
#include "engine/storage/device.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "game/core/mission_props.h"
#include "game/core/police/police_mission_manager.h"
#include "game/core/ranks/rank_manager.h"
#include "game/core/start_up.h"
#include "game/menus/canvas_fitting.h"
#include "game/menus/unlocks/unlock_rule.h"

namespace game {
namespace {

TEST(StartUp, LoadsOncePerProcessButRereadsTheFrameRateCheck) {
  const Game game;
  content::RegisterAll();
  Preferences::SetInt("lefthand_character", 2);
  Preferences::SetInt("debug_mode", 2);
  // A stored quality of 9 must end up as High.
  Preferences::SetInt("quality", 9);
  int raised = 0;
  Config::OnInitializationComplete.Listen([&] { ++raised; });
  Node::Create("First").Add<StartUp>();
  EXPECT_TRUE(Config::leftHand_Character && Config::leftHand_Vehicle && Config::checkLowFps && Config::MyAudioClic);
  EXPECT_FALSE(Config::DEBUG);
  EXPECT_EQ(Config::Quality, QualityEnum::High);

  // Stored after the first start-up, the coins must not be picked up by the second, which neither
  // loads again nor raises the event; only the frame rate check is read anew.
  Preferences::SetInt("coins", 7);
  Preferences::SetInt("checklowfps", 2);
  Node::Create("Second").Add<StartUp>();
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Config::COINS, 0);
  EXPECT_FALSE(Config::checkLowFps);
}

TEST(StartUp, LetsTheMenuDrawAtTheLevelTheWorldWillStartAt) {
  struct Case {
    const char* Graphics;
    int Stored;
    std::tuple<int, int, int> Drawing;  // samples, shadow map, lines
  };
  // With 0 stored, the graphics name decides: llvmpipe, which renders on the processor, gets no
  // shadow map and fewer lines. A stored 1 doubles the shadow map on the same Intel chip.
  const Case cases[] = {{"llvmpipe (LLVM 15.0.6, 256 bits)", 0, {1, 0, 900}},
                        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 0, {4, 2048, 1080}},
                        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 1, {4, 4096, 1080}}};
  for (const Case& c : cases) {
    // Each case needs its own Game, because a second StartUp within one does not load the settings
    // again.
    const Game game;
    content::RegisterAll();
    Device().DescribeGraphics(c.Graphics);
    Preferences::SetInt("quality", c.Stored);
    Node::Create("First").Add<StartUp>();
    const RenderQuality& drawing = RenderQuality::Current();
    EXPECT_EQ(std::tuple(drawing.Samples, drawing.ShadowResolution, drawing.MaxHeight), c.Drawing) << c.Graphics;
  }
}

TEST(Config, CountsAKnownMemoryBelow1600MegabytesAsLow) {
  const Game game;
  // A size of 0 stands for unknown and must not count as low.
  for (const auto& [megabytes, low] : {std::pair(0, false), {1599, true}, {1600, false}}) {
    Device().MemoryMb = megabytes;
    EXPECT_EQ(Config::IsLowMemoryDevice(), low) << megabytes;
  }
}

// Tiers run from 0 to 11: negative points stay in 0, and 2000 is the first value of tier 1.
TEST(RankManager, KeepsEveryRankWithinTheTwelveTiers) {
  for (const auto& [points, tier] : {std::pair(-5, 0), {-5000, 0}, {1999, 0}, {2000, 1}, {24300, 11}})
    EXPECT_EQ(RankManager::GetPalierFromRank(points), tier);
}

TEST(Unlockable, EachRuleHoldsFromItsThresholdOn) {
  using enum Config::UnlockTypeEnum;
  const Game game;
  std::int64_t now = 1'800'000'000;
  Device().UnixTime = [&] { return now; };
  // Called while the clock still shows the start, so that the Time rule counts from there.
  TimeFirstLaunch();
  const auto holds = [](Config::UnlockTypeEnum rule, float value, bool isWeapon = false) {
    Unlockable item = Unlockable::Keyed("item", rule, value);
    item.TakesShootingScore = isWeapon;
    return item.IsUnlocked();
  };
  Config::STARS = 12;
  Config::COINS = 9999;
  Preferences::SetInt("ads-item", 3);
  Preferences::SetInt("shootingtrainng-bestscore", 20);
  // Exactly one day later a Time value of 1 does not hold yet; it takes the extra second added
  // below.
  now += 86400;
  EXPECT_TRUE(holds(Star, 12) && holds(AdsReward, 3) && holds(ShootingScore, 20, true));
  // Neither a best score of 20 on an item that does not take shooting scores nor 9999 coins unlock
  // anything by themselves.
  EXPECT_FALSE(holds(Star, 13) || holds(AdsReward, 4) || holds(ShootingScore, 21, true) || holds(ShootingScore, 1) ||
               holds(Cash, 1) || holds(Time, 1));
  ++now;
  EXPECT_TRUE(holds(Time, 1));
  // Cash looks at the item's own key, so it holds once the purchase is recorded there.
  Preferences::SetInt("item", 1);
  EXPECT_TRUE(holds(Cash, 1));
}

TEST(PoliceMissionManager, RotatesTheKindsAndOwesTheArrestThatAPilotMisses) {
  using Control = Config::PlayerControlEnum;
  const Game game;
  Node& node = Node::Create("Police").SetActive(false);
  auto& police = node.Add<PoliceMissionManager>();
  for (const auto& [list, ids] :
       {std::pair(&police.AllArrest, "a"), {&police.AllGangster, "123"}, {&police.AllGoA, "xyz"}}) {
    for (const char id : std::string_view(ids)) {
      list->push_back(node.Add<OnePoliceMission>());
      list->back()->Id = id;
    }
  }
  // Calls share one rotation, so each expectation below goes on from where the previous one
  // stopped.
  const auto calls = [&](Control control, int count) {
    Config::PlayerControl = control;
    std::string ids;
    while (count-- > 0) ids += static_cast<char>(police.ChooseMission()->Id);
    return ids;
  };
  // A round is gangster, arrest, gangster, GoA, and each list also turns by itself: the gangsters
  // go 1, 2, 3, 1 and the GoA x, y, while the only arrest repeats.
  EXPECT_EQ(calls(Control::Car, 8), "1a2x3a1y");
  // The arrest due between 2 and 3 is left out for the airplane. The z then closes the round, and
  // the helicopter first gets the owed arrest before the new round starts with 1 and a.
  EXPECT_EQ(calls(Control::Airplane, 2), "23");
  EXPECT_EQ(calls(Control::Character, 1), "z");
  EXPECT_EQ(calls(Control::Helicopter, 3), "a1a");
}

TEST(CanvasManagerSize, ShrinksOnlyACanvasWhoseReferenceIsTooTall) {
  // A reference 360 tall still fits, so one of 450 is scaled by 360 / 450 = 0.8.
  for (const auto& [height, scale] : {std::pair(360.f, 1.f), {450.f, 0.8f}}) {
    Game game;
    Node& node = Node::Create("Canvas");
    auto& canvas = node.Add<Canvas>();
    auto& fitter = node.Add<CanvasManagerSize>();
    fitter.Etalon = node.AddChild("Etalon").Add<Frame>().SetSize({100, height});
    fitter.LimitHeight = node.AddChild("Limit").Add<Picture>();
    fitter.maxHeightPourcent = 0.5f;
    fitter.RefreshAtAwake = true;
    game.Run(0.2f);
    EXPECT_NEAR(canvas.ScaleFactor(), scale, 1e-4f);
  }
}

TEST(EndMission, ReportsAVehicleOfTwoCollidersOnceAndOnlyIfItStays) {
  Game game;
  Node& zone = Node::Create("Zone");
  zone.Add<BoxCollider>(Vec3(10, 10, 10)).SetTrigger();
  std::vector<bool> reports;
  zone.Add<EndMission>().SetEvent.Listen([&](bool inside) { reports.push_back(inside); });
  Node& car = Spawn({"Car",
                     [](Node& node) {
                       node.SetLayer(PlayerLayer).Add<Body>().SetKinematic(true);
                       for (const float x : {0.f, 4.f}) node.AddChild("Part", {x, 0, 0}).Add<BoxCollider>();
                     }},
                    Vec3(50, 0, 0));
  const auto stay = [&](float x, float seconds) {
    car.SetPosition({x, 0, 0});
    game.Run(seconds);
  };
  // Half a second inside is too short to count as a stay: no true may be reported, and the two
  // seconds outside leave a single false.
  stay(0, 0.5f);
  stay(50, 2);
  EXPECT_EQ(reports, std::vector{false});
  stay(0, 2);
  // The parts now stand at 4 and 8. As long as one of them is in the zone the vehicle is too, so
  // no further report may follow.
  stay(4, 2);
  EXPECT_EQ(reports, (std::vector{false, true}));
  stay(50, 1);
  EXPECT_EQ(reports, (std::vector{false, true, false}));
}

}  // namespace
}  // namespace game
