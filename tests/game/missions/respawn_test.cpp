#include "engine/scene/log.h"
#include "game/core/mission_one.h"
#include "game/missions/script_tools.h"
#include "tests/game/officer_stage.h"

namespace game {
namespace {

class Respawn : public OfficerStage {};

// A win names the mission to go on from by its id, so a mission added to the world's list sends nobody elsewhere.
TEST_F(Respawn, AtAMissionFindsItByItsIdWhereverItStands) {
  EnterWorld();
  AirplaneMaps& maps = *Config::MyAirplaneMaps;
  std::ranges::reverse(maps.AllMissions);
  const auto count = static_cast<int>(maps.AllMissions.size());
  for (const int id : {12, 52, 64}) {
    script::RespawnAtMission(id);
    ASSERT_TRUE(maps.MissionMustRepawn);
    ASSERT_TRUE(maps.MissionMustRepawnSpecificMission >= 1 && maps.MissionMustRepawnSpecificMission <= count) << id;
    EXPECT_EQ(maps.AllMissions[maps.MissionMustRepawnSpecificMission - 1]->Id, id);
  }
  const Log::Capture log;
  script::RespawnAtMission(99);
  EXPECT_TRUE(log.Contains("no mission 99"));
  EXPECT_TRUE(maps.MissionMustRepawn);
  EXPECT_EQ(maps.MissionMustRepawnSpecificMission, 0);
}

}  // namespace
}  // namespace game
