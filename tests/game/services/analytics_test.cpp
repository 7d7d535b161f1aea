/*
 * These tests spawn the real services object and drive it through its static calls, then read what
 * came out: the analytics file, overlay text, opened links, log lines or recorded plugin calls.
 * The fixture's names are aliases of one stage, so the suites share its set-up. CreateServices
 * only creates the services, and Run gives them the time to start. What a test wants the start to
 * meet is therefore set before CreateServices.
 */
#include "game/services/analytics.h"

#include "engine/storage/device.h"
#include "game/services/drovix_core.h"
#include "game/services/store.h"
#include "platform/application.h"
#include "platform/desktop/desktop_plugin.h"
#include "platform/settings.h"
#include "tests/game/services/services_stage.h"

namespace game {
namespace {

using Analytics = ServicesStage;
using Store = ServicesStage;
using Plugin = ServicesStage;
using Front = FirebaseAnalyticsManager;

TEST_F(Analytics, EarlyCallsFollowTheOpeningInTheirOwnOrder) {
  Front::LogScreen("Main Menu");
  Front::LogScreen("");
  Front::LogEvent(DrovixEventCategory::MISSION_COMPLETE, "mission_7");
  CreateServices();
  Run(0.2f);
  const std::string file = AnalyticsFile(), userId = FirebaseManager::instance->persistantUserId;
  // For missing text, find gives npos, the largest value, so each text on the left must be
  // present. The mission event stands only on the right, hence its own check below.
  EXPECT_LT(file.find(userId), file.find("app_open"));
  EXPECT_LT(file.find("app_open"), file.find(R"("screen_name":"main_menu")"));
  EXPECT_LT(file.find("main_menu"), file.find(R"("mission_complete","parameters":{"type":"mission_7"})"));
  EXPECT_TRUE(WasReported("mission_7") && !WasReported(R"("screen_name":"")"));

  // The data folder outlives Restart, so the id has to come back from what the first run stored.
  Restart();
  CreateServices();
  EXPECT_EQ(FirebaseManager::instance->persistantUserId, userId);
  EXPECT_FALSE(FirebaseManager::instance->isFirstSession);
}

TEST_F(Analytics, AFailedStartSendsNothingButStartsTheOtherServices) {
  World<platform::LocalAnalytics>().CheckResult = platform::AnalyticsStatus::Missing;
  const Log::Capture log;
  CreateServices();
  Run(1);
  Front::LogEvent("late");
  EXPECT_TRUE(log.Contains("Google Play Services not installed! Unable to initialise Firebase."));
  EXPECT_TRUE(CrossPlatformManager::instance->hasInitialized);
  // A file that was never made and an empty one both read as "", so this also covers the late
  // event.
  EXPECT_EQ(AnalyticsFile(), "");
}

TEST_F(Analytics, NamesAreNormalisedAndTheFileStaysBounded) {
  // FixFormatting edits its argument in place: the lambda takes a copy, and the comma hands back
  // the edited text.
  const auto fixed = [](std::string text, Front::FormatType type) { return Front::FixFormatting(text, type), text; };
  // A space and "(" give two underscores, as do ")" and a space. Letters beyond ASCII are lowered
  // or kept, and a parameter value keeps its dot.
  EXPECT_EQ(fixed("Level.Up (2) É-警", Front::FormatType::EventName), "level_up__2__é-警");
  EXPECT_EQ(fixed("Level.Up (2)", Front::FormatType::EventParameterValue), "level.up__2_");
  EXPECT_EQ(fixed(std::string(45, 'a'), Front::FormatType::EventName).size(), 40u);

  CreateServices();
  Run(0.2f);
  {
    const Log::Capture log;
    FirebaseManager::instance->debugMode = true;
    Front::LogEvent("Session Start");
    EXPECT_TRUE(log.Contains("session_start is reserved") && !WasReported("session_start"));
  }
  // The newest event must survive below the size limit, so turning away new events once the file
  // is full would fail here.
  for (int i = 0; i < 8000; ++i) Front::LogCustomEvent("filler", i);
  EXPECT_TRUE(WasReported("7999"));
  EXPECT_LT(AnalyticsFile().size(), platform::LocalAnalytics::MostBytes);
}

TEST_F(Store, TheReviewDialogShowsWhenItsTicketArrivesAndOnlyOnce) {
  // The second round is a restart on the same data folder, so the dialog's showing must be
  // remembered on disk.
  for (const bool shows : {true, false}) {
    Restart();
    CreateServices();
    RatingPopupManager::instance->ShowRatePrompt();
    Run(0.2f);
    ASSERT_EQ(Overlay::Shows("Thank you"), shows);
    if (shows) TapOverlay("Close");
  }
}

TEST_F(Store, LinksFollowTheStoreAndFallBackOnAToast) {
  std::vector<std::string> opened;
  Device().OpenLink = [&](const std::string& link) { opened.push_back(link); };
  platform::Settings().PlayStore = "https://store.test";
  CreateServices();
  RatingPopupManager::OpenRateLinkURL();
  RatingPopupManager::OpenMoreGamesLink();
  // With game time stopped the toast must still run on real time: it is up after 4 seconds and
  // gone after 5.5.
  Clock::SetScale(0);
  Run(4);
  EXPECT_TRUE(Overlay::Shows("Search Drovix on the Google Play Store to find more games!"));
  Run(1.5f);
  EXPECT_FALSE(Overlay::Shows("Search"));
  CrossPlatformManager::instance->targetAndroidStore = CrossPlatformManager::AndroidStore::AmazonAppStore;
  RatingPopupManager::OpenMoreGamesLink();
  // Refused links must not reach the opener either, so the list below holds just the two good
  // ones.
  for (const char* unsafe : {"file:///etc/passwd", "--help", "https://a b", ""})
    EXPECT_FALSE(platform::OpenLink(unsafe));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://store.test/store/apps/details?id=com.drovix.bluelight",
                                              "amzn://apps/android?p=com.drovix.bluelight&showAll=1"}));
}

TEST_F(Plugin, AFailedSetUpGivesZerosAndIsTriedAgain) {
  auto& plugin = World<platform::DesktopPlugin>();
  plugin.AttachResult = -2;
  const Log::Capture log;
  EXPECT_EQ(DrovixCore::GetDensity(), 0);
  EXPECT_TRUE(log.Contains("Could not attach current thread to Java VM (-2)"));
  // The same game now gets its density, so the failed attempt must not have been remembered as
  // final.
  plugin.AttachResult = 0;
  EXPECT_EQ(DrovixCore::GetDensity(), 160);

  // Times four, the strengths are 0.5, 1.5, 2.5 and 8. The half in 1.5 goes up to 2, the one in
  // 2.5 goes down to 2, and 8 is held at 4.
  for (const auto& [strength, level] : {std::pair{0.125f, 1}, {0.375f, 2}, {0.625f, 2}, {2.f, 4}}) {
    DrovixCore::DoHapticFeedback(strength, false);
    EXPECT_EQ(std::get<int>(plugin.LastCalls["Vibration.DoHapticFeedback"][2]), level);
  }
}

}  // namespace
}  // namespace game
