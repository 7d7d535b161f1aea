/*
 * Web requests, the start-up ping and the advert cache are tested here against a real HTTPS server
 * on the loopback address. The server hands out pages by path and counts requests by full target,
 * so a test can tell a download from a cache hit. Online writes a configuration naming that server
 * before any services exist. A test serves its feed and images, calls Launch, and looks at what is
 * ready, logged or asked for. Caches carry over from one Launch to the next, because the data
 * folder stays.
 */
#include <httplib.h>

#include "engine/net/web.h"
#include "engine/storage/device.h"
#include "engine/ui/pointer.h"
#include "game/core/config.h"
#include "game/services/promotion/zav_handler_canvas.h"
#include "game/services/promotion/zav_manager.h"
#include "platform/application.h"
#include "platform/desktop/desktop_plugin.h"
#include "platform/desktop/dialogs.h"
#include "tests/game/services/sample_images.h"
#include "tests/game/services/services_stage.h"

namespace game {
namespace {

/// A secure server on this machine, with a certificate of its own.
class Server {
 public:
  Server() {
    // A proxy set in the environment would otherwise be given the requests meant for this machine.
    setenv("no_proxy", "127.0.0.1", true);
    const std::string key = keys.Path() + "/key.pem";
    const std::string command = Format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -keyout '{}' -out '{}' 2>/dev/null",
        key, Certificate);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot make a certificate");
    server = std::make_unique<httplib::SSLServer>(Certificate.c_str(), key.c_str());
    server->Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(std::chrono::seconds(1)); });
    // Promises 100 bytes, writes 3 and returns false, which breaks the reply off in the middle.
    server->Get("/cut", [](const auto&, httplib::Response& reply) {
      reply.set_content_provider(100, "text/plain",
                                 [](auto, auto, httplib::DataSink& sink) { return sink.write("cut", 3) && false; });
    });
    server->Get("/local", [](const auto&, httplib::Response& reply) { reply.set_redirect("file:///etc/passwd"); });
    // Handlers are tried in the order they were added, so this catch-all must come last. Pages are
    // found by path, but requests are counted with their query, which keeps "do=new" and
    // "do=visit" apart. A request answered with 404 counts too.
    server->Get(".*", [this](const httplib::Request& request, httplib::Response& reply) {
      const std::scoped_lock guard(lock);
      ++asked[request.target];
      reply.status = pages.contains(request.path) ? 200 : 404;
      if (reply.status == 200) reply.set_content(pages[request.path], "application/octet-stream");
    });
    // Binding before the thread starts makes the port, picked by the system, known to whoever
    // reads Address.
    Address = Format("https://127.0.0.1:{}", server->bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();
  }
  ~Server() { Stop(); }

  /// Gone: nothing answers at its address any more.
  void Stop() {
    server->stop();
    // A test may call Stop before the destructor does. A joined thread is no longer joinable, so
    // the second call passes over it.
    if (thread.joinable()) thread.join();
  }

  // The lock is needed because handlers read the pages on the server's own threads. An empty body
  // still counts as a page and is answered with 200.
  void Serve(const std::string& path, const std::string& body) {
    const std::scoped_lock guard(lock);
    pages[path] = body;
  }
  int TimesAsked(const std::string& target) {
    const std::scoped_lock guard(lock);
    // A target that was never asked for gets a new entry of 0.
    return asked[target];
  }

  // Must stay above Certificate, whose initialiser reads this folder's path.
  Files::TemporaryFolder keys;
  const std::string Certificate = keys.Path() + "/certificate.pem";
  std::string Address;

 private:
  std::unique_ptr<httplib::SSLServer> server;
  std::thread thread;
  std::mutex lock;
  std::map<std::string, std::string> pages;
  std::map<std::string, int> asked;
};

class Online : public ServicesStage {
 protected:
  Online() {
    // The base class has already made a game, so the data folder is known, and the server member
    // is already listening. Doubled braces come out of Format as single ones.
    Files::Replace(Files::InDataFolder("services.json"),
                   Format(R"({{"statistics_server": "{0}", "maker_server": "{0}", "certificate_file": "{1}"}})",
                          server.Address, server.Certificate));
    for (int id = 1; id <= 4; ++id)
      server.Serve(Format("/uploads/adverts/{}.png", id), PngOf(Texture(64, 64, Color(id / 4.f, 0, 0))));
  }

  // One slot of the feed as JSON. The image address is written with http although the server
  // speaks only TLS, so the game has to switch it to https to get the picture. Text in `more` goes
  // in before the closing brace and must begin with a comma. A higher stamp marks the advert as
  // changed.
  std::string Slot(const std::string& slotId, int id, const std::string& package, const std::string& more = "",
                   int stamp = 100) const {
    return Format(
        R"({{"slotid": "{0}", "adid": {1}, "updatetime": {5}, "active": true, "adurl": "https://store.test/?id={2}", "imgurl": "{3}/uploads/adverts/{1}.png"{4}}})",
        slotId, id, package, ReplaceAll(server.Address, "https", "http"), more, stamp);
  }
  void ServeFeed(const std::string& slots) { server.Serve("/ad/1.json", R"({"slots": [)" + slots + "]}"); }
  // Each Launch after a test's first is a returning one, with the preferences and caches of those
  // before it.
  void Launch() {
    Restart();
    World<platform::DesktopPlugin>().InstalledPackages.push_back("com.drovix.owned");
    CreateServices();
    ZAV_Manager::instance->advancedLogging = true;
    Run(1.5f);
  }
  std::string ErrorOf(const std::string& url, WebOptions options) {
    const auto reply = WebGet(url, options);
    // One frame is enough for the reply to be settled, even for the request that takes 0.3 seconds
    // to time out.
    game->Frame();
    return reply->Error;
  }

  Server server;
  const Log::Capture log;
};

TEST_F(Online, RequestsAreVerifiedAndBounded) {
  const std::string image = server.Address + "/uploads/adverts/1.png";
  const WebOptions trusting{.CertificateFile = server.Certificate};
  EXPECT_EQ(ErrorOf(image, trusting), "");
  EXPECT_NE(ErrorOf(image, {}).find("certificate"), std::string::npos);
  EXPECT_EQ(ErrorOf(image, {.MostBytes = 10, .CertificateFile = server.Certificate}), "the reply is too large");
  EXPECT_EQ(ErrorOf(server.Address + "/slow", {.Timeout = 0.3f, .CertificateFile = server.Certificate}),
            "Timeout was reached");
  EXPECT_NE(ErrorOf(server.Address + "/cut", trusting), "");
  // The first reply is a proper HTTPS redirect, so the limit on protocols must hold for the
  // address it leads to as well.
  EXPECT_EQ(ErrorOf(server.Address + "/local", trusting), "Unsupported protocol");
  EXPECT_EQ(ErrorOf("file:///etc/passwd", {}), "Unsupported protocol");
}

TEST_F(Online, ThePingTellsNewFromReturningAndMaySetTheCadence) {
  // Only the first line counts, so "3\r\nmore" gives 3. A 7, a word or an empty reply gives 2,
  // also right after the launch that had 3.
  for (const auto& [reply, cadence] : {std::pair{"3\r\nmore", 3}, {"7", 2}, {"abc", 2}, {"", 2}}) {
    server.Serve("/heli/version.php", reply);
    Launch();
    EXPECT_EQ(Config::PubHz, cadence) << reply;
  }
  // Four launches make one new player and three visits.
  EXPECT_EQ(server.TimesAsked("/heli/version.php?do=new&type=tolbranvik"), 1);
  EXPECT_EQ(server.TimesAsked("/heli/version.php?do=visit&type=tolbranvik"), 3);
}

TEST_F(Online, TheRotationSkipsThisGameAndInstalledOnesAndGoesOnAfterARestart) {
  const auto feed = [&](int stamp) {
    ServeFeed(Slot("1a", 1, "com.drovix.bluelight") + "," + Slot("1b", 2, "com.drovix.owned") + "," +
              Slot("1c", 3, "c") + "," + Slot("1d", 4, "d", "", stamp));
  };
  feed(100);
  Launch();
  int shown = ZAV_Manager::GetAdId(ZAVAdSize::Square, 0);
  for (int i = 0; i < 4; ++i) {
    // The third step restarts the game instead of asking for the next advert, so the place in the
    // rotation has to be stored.
    i == 2 ? Launch() : ZAV_Manager::RefreshBanners(ZAVAdSize::Square);
    Run(0.5f);
    const int next = ZAV_Manager::GetAdId(ZAVAdSize::Square, 0);
    // Holds only if the two ids differ, so adverts 3 and 4 must take turns at every step.
    EXPECT_EQ(std::minmax({shown, next}), std::pair(3, 4));
    EXPECT_TRUE(ZAV_Manager::IsAdReady(ZAVAdSize::Square, 0));
    shown = next;
  }
  // Only advert 4 gets a newer stamp, so its image is fetched a second time while advert 3 stays
  // cached.
  feed(200);
  Launch();
  ZAV_Manager::RefreshBanners(ZAVAdSize::Square);
  Run(0.5f);
  EXPECT_EQ(server.TimesAsked("/uploads/adverts/1.png"), 0);
  EXPECT_EQ(server.TimesAsked("/uploads/adverts/3.png"), 1);
  EXPECT_EQ(server.TimesAsked("/uploads/adverts/4.png"), 2);
}

TEST_F(Online, ABadFeedLosesNoGoodCache) {
  ServeFeed(Slot("1a", 1, "a"));
  Launch();
  // Each reply fails at a different stage and has its own log line, since the log spans all
  // launches. The eighth is well formed but has nothing for slot 1; the ninth has the right number
  // but no single letter after it.
  const std::pair<std::string, const char*> replies[] = {
      {"", "Empty JSON!"},
      {"There was an error", "Serverside system error!"},
      {R"({"slots": [{"slo)", "JSON data invalid!"},
      {std::string(100000, '['), "nested too deeply"},
      {std::string(2 << 20, ' '), "JSON download error! the reply is too large"},
      {"null", "Temp advert data was null!"},
      {"{}", "Temp advert data has no slots!"},
      {R"({"slots": [)" + Slot("2a", 2, "b") + "," + Slot("3a", 3, "c") + "]}", "Failed to get slotDataIndex!"},
      {R"({"slots": [)" + Slot("1/../../a", 2, "b") + "]}", "Failed to parse slot char from '1/../../a'"}};
  for (const auto& [reply, line] : replies) {
    server.Serve("/ad/1.json", reply);
    Launch();
    EXPECT_TRUE(log.Contains(line)) << line;
    ZAV_Manager::RefreshBanners(ZAVAdSize::Square);
    Run(0.2f);
    EXPECT_TRUE(ZAV_Manager::IsAdReady(ZAVAdSize::Square, 0)) << line;
  }
  // Ten launches, yet the image came over the network once.
  EXPECT_EQ(server.TimesAsked("/uploads/adverts/1.png"), 1);
}

TEST_F(Online, OnlyAnImageThatWasWrittenCountsAsCached) {
  ServeFeed(Slot("1a", 1, "a"));
  Launch();
  ServeFeed(Slot("1a", 2, "b", "", 200));
  // The image served by the fixture is 64 wide, so a width of 50 proves this one was taken.
  server.Serve("/uploads/adverts/2.png", PngOf(Texture(50, 25, Color::Blue)));
  Launch();
  Launch();
  EXPECT_EQ(ZAV_Manager::GetAdTexture(ZAVAdSize::Square, 0)->Width(), 50);

  // Forty bytes hold the PNG signature and header, 33 bytes, but no complete pixel data, so the
  // picture cannot be decoded.
  server.Serve("/uploads/adverts/2.png", PngOf(Texture(64, 64)).substr(0, 40));
  Launch();
  EXPECT_TRUE(log.Contains("ZAV image download error - "));
  EXPECT_FALSE(ZAV_Manager::IsAdReady(ZAVAdSize::Square, 0));
}

// With its server gone, a launch finds the network not to reach it, and the menu's square banner shows what was kept
// without waiting for a screen to ask again.
TEST_F(Online, ALaunchWithTheServerGoneShowsTheKeptAdvertsAtOnce) {
  ServeFeed(Slot("1a", 1, "a") + "," + Slot("1b", 2, "b"));
  Launch();
  server.Stop();
  Restart();
  Preferences::SetInt(platform::LocalConsent::ChoiceKey, 1);
  // The first scene is loaded as in the real game, in place of CreateServices, so the manager must
  // come up by itself.
  Scenes::Load(content::FirstScene);
  Run(6);
  const Ref<ZAV_Manager> manager = ZAV_Manager::instance;
  ASSERT_TRUE(manager);
  EXPECT_FALSE(platform::Application().InternetReachable);

  std::vector<Ref<ZAV_HandlerCanvas>> banners;
  for (const Ref<Node>& root : Node::Roots()) {
    for (const auto& view : root->GetAllInChildren<ZAV_HandlerCanvas>(Search::ActiveOnly))
      if (view->adSize == ZAVAdSize::Square) banners.push_back(view);
  }
  ASSERT_EQ(banners.size(), 1) << "the menu has one square banner";
  EXPECT_TRUE(banners[0]->isTextureAssigned);
  EXPECT_EQ(banners[0]->Object().Get<Picture>()->Tint.a, 1);
}

TEST_F(Online, AnAnimatedBannerPlaysInTheMenuAndAgainOffline) {
  server.Serve("/uploads/adverts/moving.png",
               AnimationOf({{30, 60, Color::Red}, {30, 60, Color::Green}, {30, 60, Color::Blue}}));
  server.Serve("/track/1/1", "");
  server.Serve("/click/1/1", "");
  ServeFeed(Slot("2a", 1, "a", Format(R"(, "animated_imgurl": "{}/uploads/adverts/moving.png")", server.Address)));
  for (const bool online : {true, false}) {
    if (!online) server.Stop();
    Restart();
    Preferences::SetInt(platform::LocalConsent::ChoiceKey, 1);
    std::vector<std::string> opened;
    Device().OpenLink = [&](const std::string& link) { opened.push_back(link); };
    Scenes::Load(content::FirstScene);
    Run(8);
    InputFeed::SetKey(Key::Escape, true);
    Run(1);

    const auto widgets = Pointers::ReachableWidgets();
    const auto banner =
        std::ranges::find_if(widgets, [](Ref<Node> widget) { return bool(widget->Get<ZAV_HandlerCanvas>()); });
    ASSERT_NE(banner, widgets.end()) << "the quit screen shows no banner";
    std::set<int> colours;
    for (int frame = 0; frame < 24; ++frame, game->Frame()) {
      const Rgba pixel = (*banner)->Get<Picture>()->Image.Patch().Image->At(0, 0);
      // The weights give red 255, green 510 and blue 765. A set of exactly these three means that
      // each picture was shown and none was blended with another.
      colours.insert(pixel.r + 2 * pixel.g + 3 * pixel.b);
    }
    EXPECT_EQ(colours, (std::set{255, 510, 765}));
    // The second round only has to show the banner from the cache, so no taps are made.
    if (!online) break;
    // Both taps open the link, but the click is reported to the server once.
    for (int tap = 0; tap < 2; ++tap) TapAt((*banner)->Get<Frame>()->ScreenPoint());
    EXPECT_EQ(opened, std::vector<std::string>(2, "https://store.test/?id=a"));
    EXPECT_EQ(server.TimesAsked("/track/1/1"), 1);
    EXPECT_EQ(server.TimesAsked("/click/1/1"), 1);
  }
  EXPECT_EQ(server.TimesAsked("/ad/1.json"), 1);
  EXPECT_EQ(server.TimesAsked("/uploads/adverts/moving.png"), 1);
  EXPECT_FALSE(log.Contains("empty Ref"));
}

}  // namespace
}  // namespace game
