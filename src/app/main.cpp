/*
 * Starts the program: reads the command line, opens the window, renderer and sound, builds the
 * game with its first scene, then runs frames until the game asks to quit. Options and data folder
 * pass from main to Play, which owns the platform objects and lends them to RunLoop. Without a
 * window or a renderer the run ends with exit code 1, while a missing sound device or save folder
 * costs only a warning.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <thread>

#include "content/content.h"
#include "engine/audio/speakers.h"
#include "engine/input/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/background.h"
#include "engine/scene/game.h"
#include "engine/scene/scene.h"
#include "engine/storage/device.h"
#include "engine/ui/draw_list.h"
#include "engine/window/window.h"

using namespace engine;

namespace {

using WallClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr auto PausedFrame = std::chrono::milliseconds(100);

/// Reads "1280x720" into the options; returns what is wrong with it, or nothing.
std::string ReadSize(const std::string& text, Window::Options& options) {
  // The helper yields 0 for a wrong number of sides and for a side that is not a number, so the
  // one range check, 1 to 16384, catches all bad text. Three parts, for example, read as 0 by 0
  // and are refused, and the options stay untouched.
  const auto sides = Split(text, 'x');
  const auto side = [&](std::size_t i) { return sides.size() == 2 ? ParseInt(sides[i]).value_or(0) : 0; };
  if (std::min(side(0), side(1)) < 1 || std::max(side(0), side(1)) > 16384) return "expected a size such as 1280x720";
  options.Width = side(0);
  options.Height = side(1);
  return "";
}

void RunLoop(Game& game, Window& window, Renderer& renderer, Speakers* speakers) {
  // Until the game sets a frame rate, no more frames than the display shows: where nothing waits for the display, as
  // with a picture drawn on the processor, the rest would be drawn for nobody.
  const float refreshRate = window.RefreshRate();
  auto last = WallClock::now();
  while (!game.QuitRequested()) {
    window.Poll(game);
    const auto now = WallClock::now();
    // The exchange returns the previous time and stores the new one. It also runs on passes
    // without focus, so the first frame after a pause receives one pass's time and not the whole
    // absence.
    const float seconds = Seconds(now - std::exchange(last, now)).count();
    if (window.HasFocus()) game.Frame(seconds);
    if (speakers) window.HasFocus() ? speakers->Update() : speakers->Hush();
    if (window.IsShown()) {
      renderer.Draw(Screen::Width(), Screen::Height(), BuildInterface());
      window.Present();
    }
    // A shown window without focus, or a hidden one, loops about ten times a second. The sleep
    // below then usually ends at once, its deadline having passed.
    if (!window.HasFocus() || !window.IsShown()) std::this_thread::sleep_for(PausedFrame);
    const int limit = Screen::TargetFrameRate();
    // The deadline counts from the start of the frame, so the work is included: at a limit of 50,
    // a frame that took 15 ms sleeps about 5 ms more.
    std::this_thread::sleep_until(now + Seconds(1.f / (limit > 0 ? static_cast<float>(limit) : refreshRate)));
  }
}

int Play(const Window::Options& options, std::string dataFolder) {
  std::string error;
  const auto window = Window::Open(options, error);
  // With no window the renderer is not tried, so one null test and one message serve both
  // failures.
  const auto renderer = window ? Renderer::Start(error) : nullptr;
  if (!renderer) {
    Log::Error(error);
    return 1;
  }
  const auto speakers = Speakers::Open();
  if (!speakers) Log::Warning("there is no sound device; the game will be silent");
  if (dataFolder.empty()) dataFolder = Window::UserFolder("bluelight");
  if (dataFolder.empty()) Log::Warning("there is no folder to save in; progress will not be kept");

  content::RegisterAll();
  const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  Game game({.Seed = seed, .Deterministic = false, .DataFolder = dataFolder});
  Device().OpenLink = Window::OpenLink;
  Device().DescribeGraphics(renderer->DeviceName());
  Device().RefreshRate = window->RefreshRate();
  Scenes::Load(content::FirstScene);
  RunLoop(game, *window, *renderer, speakers.get());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Background::SharePools();
  Window::Options options{.Title = "Bluelight"};
  std::string dataFolder;
  CLI::App app("Bluelight, an open-world police game.");
  app.set_version_flag("--version", "Bluelight " BLUELIGHT_VERSION);
  app.add_flag("--fullscreen", options.Fullscreen, "Fill the desktop");
  // CLI11 treats a non-empty string from a check as the error message. The check is also what
  // stores the size, as the option is bound to no variable.
  app.add_option("--size", "The window's size")->type_name("WxH")->check([&](const std::string& text) {
    return ReadSize(text, options);
  });
  app.add_option("--data-dir", dataFolder, "Where progress and settings are kept")->type_name("DIR");
  CLI11_PARSE(app, argc, argv);
  try {
    return Play(options, dataFolder);
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return 1;
  }
}
