/*
 * Turns the command line into a PlayOptions and one subcommand, and the outcome into the exit
 * code, 0 for success. Playing subcommands end in RunScenario, which builds a Play, hands it to a
 * script and prints the verdict. A failure inside the script arrives as an exception and becomes a
 * logged error, so the growth of the log's error count decides whether the run passed. Scenarios
 * come from the registry in Scenario::All, by exact name or by prefix.
 */
#include <CLI/CLI.hpp>

#include "engine/scene/background.h"
#include "playtest/bench.h"
#include "playtest/monkey.h"

using namespace playtest;

namespace {

/// Plays one scenario and prints its result as a line of JSON.
bool RunScenario(const std::function<void(Play&)>& script, float timeLimit, const PlayOptions& options) {
  // Counted before the Play exists and compared after the block has destroyed it, so errors logged
  // while starting or closing the game fail the run too.
  const int errorsBefore = Log::ErrorCount();
  std::string measures;
  {
    // Stands outside the try, so a game that cannot start throws to the caller and no result line
    // is printed.
    Play play(options, timeLimit);
    try {
      script(play);
    } catch (const std::exception& failure) {
      // This logged error is what turns the verdict to failed. It comes before the picture, which
      // may itself throw.
      Log::Error(Format("at {} s: {}", Fixed(play.Seconds(), 2), failure.what()));
      play.Shot("failure");
    }
    measures = Format(R"("game_seconds": {}, "state_hash": "{:016x}")", Fixed(play.Seconds(), 2), play.StateHash());
  }
  const bool passed = Log::ErrorCount() == errorsBefore;
  fmt::print("{{\"result\": \"{}\", {}}}\n", passed ? "passed" : "failed", measures);
  return passed;
}

/// "high@30": the level and the second of play at which it is chosen.
std::optional<PlayOptions::LevelChoice> LevelChangeOf(const std::string& text) {
  static const std::map<std::string, int, std::less<>> levels{{"low", -1}, {"medium", 0}, {"high", 1}};
  const std::size_t at = text.find('@');
  const auto level = levels.find(std::string_view(text).substr(0, at));
  if (at == std::string::npos || level == levels.end()) return {};
  try {
    std::size_t used = 0;
    const float seconds = std::stof(text.substr(at + 1), &used);
    // For "high@30" the number has to use up 7 - 4 - 1 = 2 characters, so "high@30s" is rejected.
    // The negated comparison turns away NaN as well as negative seconds.
    if (used != text.size() - at - 1 || !(seconds >= 0)) return {};
    return PlayOptions::LevelChoice{level->second, seconds};
  } catch (const std::exception&) {
    return {};
  }
}

bool RunNamed(const std::string& name, const PlayOptions& options) {
  const auto found = Scenario::All().find(name);
  if (found != Scenario::All().end()) return RunScenario(found->second.Script, found->second.TimeLimit, options);
  Log::Error(Format("there is no scenario \"{}\"; `playtest list` names them", name));
  return false;
}

/// Plays every scenario whose name begins with `prefix`.
bool RunAll(std::string_view prefix, const PlayOptions& options) {
  bool passed = true;
  for (const auto& [name, scenario] : Scenario::All()) {
    // `&=` calls RunNamed whatever came before, so a failed scenario does not keep the rest from
    // running.
    if (name.starts_with(prefix)) passed &= RunNamed(name, options);
  }
  return passed;
}

}  // namespace

int main(int argc, char** argv) {
  engine::Background::SharePools();
  PlayOptions options;
  std::string name;
  float minutes = 30;
  std::pair size{options.Width, options.Height};
  CLI::App app("Plays Bluelight without a window, on a virtual clock.");
  // Exactly one subcommand is needed. Fallthrough, set before the subcommands are added so that
  // they inherit it, lets `--seed` and the like stand after the subcommand's name.
  app.require_subcommand(1)->fallthrough();
  app.add_option("--seed", options.Seed, "Of the random source");
  app.add_option("--fps", options.FramesPerSecond, "Frames in a second of play")->check(CLI::Range(10, 1000));
  app.add_option("--size", size, "Of the screen")->type_name("WxH")->delimiter('x')->check(CLI::Range(64, 8192));
  const auto* list = app.add_subcommand("list", "Print the scenarios' names");
  auto* play = app.add_subcommand("play", "Play one scenario");
  play->add_option("name", name)->required();
  play->add_option("--shots", options.ShotsFolder, "Write its pictures here")->type_name("DIR");
  play->add_flag("--novice", options.Novice,
                 "Play as a person new to the game: late inputs, a wandering aim, gentle speeds");
  play->add_option("--quality", options.Quality, "Start at the graphics level stored from an earlier launch")
      ->transform(CLI::CheckedTransformer(std::map<std::string, int>{{"low", -1}, {"medium", 0}, {"high", 1}}))
      ->type_name("low|medium|high");
  std::string levelChange;
  play->add_option("--change-level", levelChange,
                   "At a second of play, slide the graphics level to another in the pause dialog and play on")
      ->type_name("LEVEL@SECONDS")
      ->check(CLI::Validator(
          [](const std::string& text) { return LevelChangeOf(text) ? "" : "expected low|medium|high@SECONDS"; }, ""));
  auto* shots = app.add_subcommand("shots", "Picture every screen, district and model");
  shots->add_option("dir", options.ShotsFolder)->required();
  auto* pictures = app.add_subcommand("pictures", "Make the front page's pictures, as small JPEGs");
  pictures->add_option("dir", options.PicturesFolder)->required();
  auto* monkey = app.add_subcommand("monkey", "Play at random");
  monkey->add_option("--minutes", minutes, "Of play")->check(CLI::PositiveNumber);
  monkey->add_option("--shots", options.ShotsFolder, "Write a failure's picture here")->type_name("DIR");
  const auto* bench = app.add_subcommand("bench", "Measure loading, simulating and drawing");
  CLI11_PARSE(app, argc, argv);
  std::tie(options.Width, options.Height) = size;
  if (!levelChange.empty()) options.LevelChange = LevelChangeOf(levelChange);

  try {
    if (*play) return !RunNamed(name, options);
    if (*shots) return !RunAll("shots/", options);
    if (*pictures) return !RunAll("pictures/", options);
    // The limit leaves 100 s beyond the play: 30 minutes give 1800 s and a limit of 1900 s. A last
    // move may run past the end, and time spent answering a dialog counts towards the limit.
    if (*monkey) return !RunScenario([&](Play& game) { PlayAtRandom(game, minutes); }, minutes * 60 + 100, options);
    if (*bench) fmt::print("{}\n", RunBenchmark(options));
    if (*list) {
      for (const auto& [known, scenario] : Scenario::All()) fmt::print("{}\n", known);
    }
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
  return Log::ErrorCount() > 0;
}
