#pragma once

#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/input/input.h"
#include "engine/scene/game.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/overlay.h"
#include "game/prelude.h"
#include "platform/desktop/local_analytics.h"

namespace game {

/// The real services object in an otherwise empty game, with a data folder that outlives restarts.
class ServicesStage : public testing::Test {
 protected:
  ServicesStage() {
    content::RegisterAll();
    Restart();
  }

  /// A new game, before its services exist.
  void Restart() {
    game.reset();
    game.emplace(GameOptions{.DataFolder = folder.Path()});
  }
  /// The services are created but have not started.
  void CreateServices() { Spawn(Resources::Load("ThirdParty")); }
  void Run(float seconds) { game->Run(seconds); }
  void TapAt(Vec2 point) {
    InputFeed::PointerDown(0, point);
    InputFeed::PointerUp(0);
    Run(0.2f);
  }
  void TapOverlay(std::string_view text) {
    const auto button = Overlay::FindButton(text);
    ASSERT_TRUE(button) << text;
    TapAt(*button);
  }
  std::string AnalyticsFile() const {
    return Files::Read(Files::InDataFolder(platform::LocalAnalytics::FileName)).value_or("");
  }
  bool WasReported(std::string_view text) const { return AnalyticsFile().find(text) != std::string::npos; }

  Files::TemporaryFolder folder;
  std::optional<Game> game;
};

}  // namespace game
