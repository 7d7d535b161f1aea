#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

#include "content/prelude.h"
#include "engine/input/input.h"
#include "playtest/novice.h"

namespace engine {
class Renderer;
}

namespace playtest {

using namespace engine;
using namespace game;

/// Ends a scenario as failed.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct PlayOptions {
  std::uint64_t Seed = 1;
  float FramesPerSecond = 60;
  /// Where `Play::Shot` writes; without one nothing is ever drawn.
  std::string ShotsFolder;
  /// Where `Play::Picture` writes the front page's small JPEGs; without one it is a shot like any other.
  std::string PicturesFolder;
  int Width = 1280, Height = 720;
  /// Plays as a person new to the game: see `IsNovice`.
  bool Novice = false;
  /// The graphics level stored from an earlier launch, as the quality setting holds it (-1 Low, 0 Medium, 1 High);
  /// without one the game chooses as on a first launch.
  std::optional<int> Quality;
  /// At a second of play, the player opens the pause dialog, slides the graphics level to another (-1 Low, 0 Medium,
  /// 1 High, or the one it has) and plays on.
  struct LevelChoice {
    int Level = 0;
    float Seconds = 0;
  };
  std::optional<LevelChoice> LevelChange;
};

/// One run of the real game on a virtual clock, and the player's hands. A scenario is a plain function that calls these
/// in turn; time only passes inside them. Each throws `Failure` on a logged error, a NaN or the scenario's time limit.
/// Seconds here are real ones, which also pass while the game is paused.
class Play {
 public:
  /// The game exists but no scene is loaded yet: the moment to arrange stored preferences.
  Play(PlayOptions options, float timeLimit);
  ~Play();

  /// Loads the first scene, as starting the program does.
  void Launch();
  /// Quits, and launches again with the same user folder. `arrange` runs in between, when the game exists but no scene
  /// is loaded yet: a new start may arrange its stored preferences too.
  void Restart(const std::function<void()>& arrange = {});

  void Frame();
  void Wait(float seconds);
  /// Runs frames until `done`, and fails with `what` if that takes longer than `seconds`.
  void Until(std::string_view what, const std::function<bool()>& done, float seconds = 20);
  /// The same, but returns whether it came true.
  bool Within(float seconds, const std::function<bool()>& done);
  void Expect(bool holds, std::string_view what);
  /// Runs `watch` after every frame for as long as the result is kept: for checks, or a second pair of hands.
  [[nodiscard]] std::shared_ptr<void> EachFrame(std::function<void()> watch);

  /// A widget that a finger can reach now, by its name or the end of its path ("Pause/Home").
  Ref<Node> FindWidget(std::string_view name) const;
  /// Waits up to `patience` seconds for the widget to be reachable and interactable, then taps it.
  void Tap(std::string_view name, float patience = 10);
  /// The same for a known widget. It first drags the list that the widget is in, if it is out of view.
  void Tap(Ref<Node> widget, float patience = 10);
  void TapAt(Vec2 screenPoint);
  /// Waits for a button of the immediate overlay (an ad, a consent form) and taps it.
  void TapOverlay(std::string_view text, float patience = 10);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
  /// Down for a frame, then up. To hold keys, axes and fingers, use `InputFeed`.
  void Press(Key key);
  /// Whether an active label contains `text`.
  bool Shows(std::string_view text) const;

  /// Writes `<name>.png` if pictures were asked for.
  void Shot(std::string_view name);
  /// A picture for the front page.
  void Picture(std::string_view name);
  bool TakesShots() const { return !options.ShotsFolder.empty() || !options.PicturesFolder.empty(); }

  /// The player no longer answers the dialogs that a slow device brings up as he plays on: the scenario does.
  void LeaveSlownessToScenario() { answersSlowness = false; }
  /// Runs the frames from now on at another rate, as a slower or a faster device would.
  void SetFrameRate(float framesPerSecond) { options.FramesPerSecond = framesPerSecond; }
  const PlayOptions& Options() const { return options; }
  /// Seconds of play, without those spent answering the low-frame-rate question.
  float Seconds() const { return static_cast<float>(seconds); }
  float FrameLength() const { return 1 / options.FramesPerSecond; }
  /// Wall-clock seconds that the last frame took, waits for the disk included. Waits for workers, which only a
  /// deterministic game makes, are left out.
  float LastFrameCost() const { return lastFrameCost; }
  /// A digest of the game's state: its draws, and where each body is that the graphics level does not decide.
  std::uint64_t StateHash() const;

 private:
  struct Run;
  /// The steps of a change of the graphics level through the pause dialog.
  enum class LevelStep { Waiting, Pausing, Paused, Holding, Sliding, Slid, Resuming, Done };
  void CheckNumbers() const;
  /// One frame of the game; the player's hands and eyes take part only while `playing`.
  void OneFrame(bool playing);
  /// Meets the dialogs that a slow device brings up, and answers them as a player does, by their buttons. Returns
  /// whether the player is busy with one, and so not playing.
  bool AnswerSlowness();
  static Ref<Node> SlownessAnswer();
  /// Takes the next step of `PlayOptions::LevelChange`, once it is due.
  void ChangeLevel();
  /// A novice waits to see what his tap did.
  void SeeEffect();

  PlayOptions options;
  float timeLimit;
  double seconds = 0;           // of play: the player's own clock, and the scenario's
  double answeringSeconds = 0;  // spent on the low-frame-rate question, outside the game's time and the player's play
  float lastFrameCost = 0;
  bool answersSlowness = true;
  std::unique_ptr<Run> run;
};

/// The process's one renderer, started on first use. It needs no display.
Renderer& OffscreenRenderer();

/// Registers a scenario, at file scope: `const Scenario smoke("smoke", 60, [](Play& play) { ... });`.
/// Each is a CTest case. Those named "shots/..." are also what `playtest shots` runs.
struct Scenario {
  Scenario(std::string name, float timeLimit, std::function<void(Play&)> script);
  static const std::map<std::string, Scenario>& All();

  float TimeLimit;  // seconds
  std::function<void(Play&)> Script;
};

}  // namespace playtest
