/*
 * Runs the preferences against a real file in a temporary folder, ending and restarting the game
 * to see what comes back. Launching again stands for a quit and a restart, so a value read
 * afterwards has outlived the game that set it. The harder cases kill a saving process, truncate
 * the file and cap the file size.
 */
#include "engine/storage/preferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/scene/game.h"
#include "engine/scene/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

class SavedGame : public testing::Test {
 protected:
  void Launch() {
    game.reset();
    game.emplace(GameOptions{.DataFolder = folder.Path()});
  }
  void SaveCoins(int coins) {
    Preferences::SetInt("coins", coins);
    ASSERT_TRUE(Preferences::Save());
  }

  Files::TemporaryFolder folder;
  // Built from `folder`, so it must be declared after it; `game`, declared last, is destroyed
  // while the folder still exists.
  const std::string file = folder.Path() + "/preferences.json";
  std::optional<Game> game;
};

TEST_F(SavedGame, KeepsEachTypeAcrossAQuit) {
  Launch();
  Preferences::SetInt("whole", -3);
  Preferences::SetFloat("real", 2);
  Preferences::SetString("text", "警察");
  Launch();
  EXPECT_EQ(Preferences::GetInt("whole"), -3);
  EXPECT_EQ(Preferences::GetFloat("real"), 2);
  EXPECT_EQ(Preferences::GetString("text"), "警察");
  EXPECT_EQ(Preferences::GetInt("text", 9), 9);
}

TEST_F(SavedGame, SurvivesAKillAtAnyMomentOfASave) {
  for (int round = 0; round < 40; ++round) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    if (child == 0) {
      Launch();
      Preferences::SetString("ballast", std::string(50000, 'x'));
      for (int coins = Preferences::GetInt("coins") + 1;; ++coins) {
        Preferences::SetInt("coins", coins);
        // A number is reported only after its save returned, so the last one the parent reads is a
        // lower bound for the file.
        if (!Preferences::Save() || write(reports[1], &coins, sizeof coins) < 0) _exit(1);
      }
    }
    // With this copy of the write end open, the draining loop below would never see the end of the
    // pipe.
    close(reports[1]);
    int saved = 0;
    ASSERT_GT(read(reports[0], &saved, sizeof saved), 0);
    // From 0 to 39 * 137 = 5343 microseconds after the first reported save.
    usleep(round * 137);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(reports[0], &saved, sizeof saved) > 0) continue;
    close(reports[0]);

    const Log::Capture log;
    Launch();
    EXPECT_GE(Preferences::GetInt("coins"), saved);
    EXPECT_FALSE(log.Contains("damaged"));
    game.reset();
  }
}

TEST_F(SavedGame, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
  Launch();
  SaveCoins(1);
  SaveCoins(2);
  const Log::Capture log;
  for (const int number : {1, 2}) {
    // The game must be gone before the file is damaged, or its quit could write over the damage.
    game.reset();
    const std::string damage = Format("{{\"coins\": {}", number);
    Files::Replace(file, damage);
    Launch();
    EXPECT_EQ(Preferences::GetInt("coins"), 1);
    EXPECT_EQ(Files::Read(Format("{}.damaged-{}", file, number)), damage);
  }
  EXPECT_EQ(log.Count("is damaged"), 2);
  EXPECT_EQ(log.Count("last good copy"), 2);
}

TEST_F(SavedGame, AFullDiskWarnsOnceAndLosesNothing) {
  Launch();
  SaveCoins(1);
  const auto before = Files::Read(file);
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{4, usual.rlim_max};
  // By default this signal ends the process; ignored, it lets the oversized write fail with an
  // error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  const Log::Capture log;
  Preferences::SetInt("coins", 2);
  setrlimit(RLIMIT_FSIZE, &full);
  // The second save runs only because the first failed, which gives the warning a chance to
  // repeat.
  const bool saved = Preferences::Save() || Preferences::Save();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(saved);
  EXPECT_EQ(log.Count("cannot save"), 1);
  EXPECT_EQ(Files::Read(file), before);
  Launch();
  EXPECT_EQ(Preferences::GetInt("coins"), 2);
}

}  // namespace
}  // namespace engine
