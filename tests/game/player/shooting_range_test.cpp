/*
 * Plays a small range, spawned with a silent metal clip, through a Game and checks its scoring,
 * its answer to hits and what it does with too few targets. The tests hit whatever heads
 * CurrentTargets, then count the living in AllTargets.
 */
#include <gtest/gtest.h>

#include "engine/scene/game.h"
#include "game/combat/shooting_training.h"

namespace game {
namespace {

ShootingTraining& MakeRange(int targets) {
  const auto build = [=](Node& node) {
    auto& range = node.Add<ShootingTraining>();
    range.AudioMetal = node.Add<SoundSource>();
    range.MetalImpact = {std::make_shared<SoundClip>(0.1f, [](std::span<float>) {})};
    for (int i = 0; i < targets; ++i) {
      Node& plate = node.AddChild("Target");
      plate.Add<ShootingTrainingTarget>().Target = plate;
    }
  };
  return *Spawn({"Range", build}).Get<ShootingTraining>();
}

long Standing(const ShootingTraining& range) {
  return std::ranges::count_if(range.AllTargets, [](const auto& target) { return target->IsAlive; });
}

TEST(ShootingRangeTest, TheScoreRewardsACleanRoundAndNeverFallsBelowTheHits) {
  // Ten points a hit less four a miss gives 100 - 20 = 80 for 10 and 5. Twelve clean hits gain 50
  // more, while 10 hits with 30 misses would be -20 and are held at 10.
  for (const auto& [hits, misses, score] :
       {std::tuple{12, 0, 170}, {10, 30, 10}, {0, 0, 0}, {10, 5, 80}, {2, -1, 24}}) {
    EXPECT_EQ(ShootingTraining::ScoreOf(hits, misses), score);
  }
}

TEST(ShootingRangeTest, QuickHitsLeaveThreeTargetsStanding) {
  Game game;
  ShootingTraining& range = MakeRange(6);
  game.Run(1);
  for (int hit = 0; hit < 3; ++hit) {
    const Ref<ShootingTrainingTarget> target = range.CurrentTargets.front();
    target->SetShootCollision();
    // The second call on the same target must not count: six calls leave TouchTarget at 3.
    target->SetShootCollision();
    game.Run(0.1f);
  }
  game.Run(1);
  EXPECT_EQ(range.TouchTarget, 3);
  EXPECT_EQ(Standing(range), 3);
}

TEST(ShootingRangeTest, ARangeWithTooFewTargetsRaisesWhatItHas) {
  Game game;
  ShootingTraining& range = MakeRange(2);
  game.Run(1);
  range.CurrentTargets.front()->SetShootCollision();
  game.Run(1);
  EXPECT_EQ(Standing(range), 1);
}

}  // namespace
}  // namespace game
