/*
 * Drives the game one frame at a time on a clock that it adds up itself. Waits, taps and drags
 * come down to Frame: it plays one frame, then runs frames without play for as long as the
 * slowness dialog is being answered. OneFrame delivers due inputs, steps the game, checks errors,
 * the time limit and now and then the poses, then lets the level change and the watchers act. What
 * goes wrong is thrown as a Failure. The Run outlives restarts and replaces its game at each,
 * while the clocks and the time limit carry on.
 */
#include "playtest/play.h"

#include <bit>
#include <chrono>
#include <filesystem>

#include "content/content.h"
#include "engine/input/screen.h"
#include "engine/physics/body.h"
#include "engine/render/renderer.h"
#include "engine/scene/background.h"
#include "engine/scene/game.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/overlay.h"
#include "game/vehicles/spawn_one.h"
#include "game/world/distance_culling.h"
#include "game/world/manage_quality.h"
#include "packages/traffic/agents.h"
#include "playtest/novice.h"

namespace playtest {
namespace {

constexpr int TappingFinger = 9;
// Fingers of their own, so that an answer or a level change can press while the script's finger 9
// is down, without lifting it.
constexpr int AnsweringFinger = 10, ChangingFinger = 11;
constexpr int FramesBetweenNumberChecks = 60;

std::map<std::string, Scenario>& Scenarios() {
  // Made at first use: scenarios register from the initialisers of other files' globals, whose
  // order is not fixed.
  static std::map<std::string, Scenario> scenarios;
  return scenarios;
}

template <class Visit>
void VisitActive(const Node& node, const Visit& visit) {
  if (!node.IsActive()) return;
  visit(node);
  for (const Node* child : node.ChildList()) VisitActive(*child, visit);
}

template <class Visit>
void VisitScene(const Visit& visit) {
  for (const Ref<Node>& root : Node::Roots()) VisitActive(*root, visit);
}

Vec2 MiddleOf(const Node& widget) { return widget.Get<Frame>()->ScreenPoint(); }

bool IsInteractable(const Node& widget) {
  const auto control = widget.Get<Control>();
  return !control || control->Interactable;
}

std::string ReachableNames() {
  std::string names;
  for (const Ref<Node>& widget : Pointers::ReachableWidgets()) names += " " + widget->Name;
  return names.empty() ? " nothing" : names;
}

}  // namespace

Renderer& OffscreenRenderer() {
  // Started at the first call and shared by the whole process, so a run without pictures needs no
  // renderer. If starting throws, the next call tries again.
  static const std::unique_ptr<Renderer> renderer = [] {
    std::string error;
    auto started = Renderer::StartOffscreen(error);
    if (!started) throw Failure(error);
    return started;
  }();
  return *renderer;
}

Scenario::Scenario(std::string name, float timeLimit, std::function<void(Play&)> script)
    : TimeLimit(timeLimit), Script(std::move(script)) {
  // Stores a copy, taken after both fields are set. With a name already taken, the first scenario
  // stays and the second is dropped.
  if (!Scenarios().emplace(name, *this).second) Log::Error(Format("two scenarios are named \"{}\"", name));
}

const std::map<std::string, Scenario>& Scenario::All() { return Scenarios(); }

struct Play::Run {
  void Begin(const PlayOptions& options) {
    game.reset();
    game.emplace(GameOptions{.Seed = options.Seed, .DataFolder = folder.Path()});
    Screen::Resize(options.Width, options.Height);
  }

  // Declared before the game, so it is destroyed after it and the game has its folder until the
  // end.
  Files::TemporaryFolder folder;
  std::optional<Game> game;
  std::vector<std::weak_ptr<std::function<void()>>> watchers;
  int errorsBefore = Log::ErrorCount();
  double nextLook = 0;            // seconds at which the player next looks for a dialog to answer
  std::optional<double> pressAt;  // once the question is seen: when the player presses its answer
  bool answering = false;
  bool levelSeen = false;  // whether a world has started since the level was arranged
  LevelStep levelStep = LevelStep::Waiting;
  double nextStep = 0;  // seconds at which the hand that changes the level moves on
};

Play::Play(PlayOptions playOptions, float timeLimit)
    : options(std::move(playOptions)), timeLimit(timeLimit), run(std::make_unique<Run>()) {
  if (TakesShots()) OffscreenRenderer();
  content::RegisterAll();
  BeginHands(options.Novice, options.Seed, seconds);
  run->Begin(options);
  // As a player has it who launched the game before, and chose the level or had it chosen for his device.
  if (options.Quality) {
    Preferences::SetInt("FirstLaunchQuality", 1);
    Preferences::SetInt("quality", *options.Quality);
  }
}

// The hands hold a pointer to `seconds`, so they have to end before the members go.
Play::~Play() { EndHands(); }

void Play::Launch() {
  Scenes::Load(content::FirstScene);
  Frame();
}

void Play::Restart(const std::function<void()>& arrange) {
  // Queued inputs were meant for the old game and would otherwise reach the new one.
  DropInputsOnTheirWay();
  run->Begin(options);
  if (arrange) arrange();
  Launch();
}

void Play::Frame() {
  OneFrame(true);
  // A player who sees the question stops playing to answer it, and picks up where they were once it is gone: the game
  // stands still meanwhile, and so do his hands, his eyes and his sense of time.
  while (answersSlowness && AnswerSlowness()) OneFrame(false);
}

void Play::OneFrame(bool playing) {
  const auto began = std::chrono::steady_clock::now();
  const double awaited = Background::SecondsAwaited();
  if (playing) ReleaseDueInputs();
  run->game->Frame(FrameLength());
  const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  // Time spent waiting for background work is taken out: 12 ms with 4 ms awaited cost 8 ms.
  lastFrameCost = static_cast<float>(spent - (Background::SecondsAwaited() - awaited));
  (playing ? seconds : answeringSeconds) += FrameLength();
  Expect(Log::ErrorCount() == run->errorsBefore, "the game logged an error");
  // Both clocks count, so a dialog that never goes away still ends the run.
  if (seconds + answeringSeconds > timeLimit) throw Failure(Format("the time limit of {} s ran out", timeLimit));
  if (Clock::FrameCount() % FramesBetweenNumberChecks == 0) CheckNumbers();
  if (!playing) return;
  if (options.LevelChange) ChangeLevel();
  if (options.Quality && !run->levelSeen && Config::MyQuality) {
    run->levelSeen = true;
    Expect(static_cast<int>(Config::Quality) == *options.Quality, "the world to start at the stored graphics level");
  }
  std::erase_if(run->watchers, [](const auto& watcher) { return watcher.expired(); });
  // Goes through a copy, because a watcher may call EachFrame and grow the list; the lock keeps
  // the callback alive while it runs.
  for (const auto& watcher : std::vector(run->watchers)) {
    if (const auto watch = watcher.lock()) (*watch)();
  }
}

void Play::CheckNumbers() const {
  VisitScene([](const Node& node) {
    const Pose& pose = node.LocalPose();
    // One sum tests both: a NaN or infinity in either leaves it not finite. In the same way the
    // dot product shows a bad part of the rotation.
    if (!(pose.Position + node.LocalScale()).IsFinite() || !std::isfinite(Dot(pose.Rotation, pose.Rotation))) {
      throw Failure(Format("the pose of \"{}\" is not a number", node.Path()));
    }
  });
}

// Returns true when the caller owes another frame without play. Once the dialog is seen, 0.25 s
// pass (0.5 s for a novice), the finger goes down, and it lifts a frame later; then nothing is
// looked for during 1 s. The progress is kept in the Run, because the frames have to run between
// the calls.
bool Play::AnswerSlowness() {
  constexpr double Glance = 0.25, Patience = 1;  // seconds to find the answer, and before looking again
  // The clock of play stands still here, so the waits are measured on the sum of both.
  const double now = seconds + answeringSeconds;
  // The finger goes straight to the screen: the hands' delay line runs on the time of play, which stands still now.
  if (std::exchange(run->answering, false)) {
    InputFeed::PointerUp(AnsweringFinger);
    run->nextLook = now + Patience;
    return true;
  }
  if (now < run->nextLook) return false;
  if (!run->pressAt) {
    if (!SlownessAnswer()) return false;
    run->pressAt = now + Glance + (options.Novice ? NoviceLatency : 0);
  }
  if (now < *run->pressAt) return true;
  // The dialog may have closed during the glance, so the button is looked for again; without it
  // nothing is pressed.
  run->pressAt.reset();
  // Of the two, the button that makes the game run smoothly: what a player is asked to do.
  if (const Ref<Node> yes = SlownessAnswer()) {
    Log::Info("The game runs slowly; the player lowers the graphics");
    InputFeed::PointerDown(AnsweringFinger, MiddleOf(*yes));
    run->answering = true;
  }
  return true;
}

Ref<Node> Play::SlownessAnswer() {
  for (const Ref<Node>& widget : Pointers::ReachableWidgets()) {
    // The leading slash lets a root match too, and the slash in "/Yes" keeps a widget named
    // "NotYes" from passing.
    const std::string path = "/" + widget->Path();
    if (path.find("/LowFps/") != std::string::npos && path.ends_with("/Yes") && IsInteractable(*widget)) return widget;
  }
  return {};
}

// Takes one step a call at most, 0.1 s or more after the last try, so the game gets frames between
// press, move and release. The path is: pause, hold the slider, move it, let go, resume. A step
// whose widget is out of reach is tried again later.
void Play::ChangeLevel() {
  constexpr double Glance = 0.1;  // seconds between steps, as a hand moves from one widget to the next
  const PlayOptions::LevelChoice& change = *options.LevelChange;
  if (run->levelStep == LevelStep::Done || seconds < change.Seconds || seconds < run->nextStep) return;
  run->nextStep = seconds + Glance;
  const auto reachable = [](std::string_view path) -> Ref<Node> {
    for (const Ref<Node>& widget : Pointers::ReachableWidgets()) {
      if (("/" + widget->Path()).ends_with(path) && IsInteractable(*widget)) return widget;
    }
    return {};
  };
  const auto press = [&](std::string_view path, LevelStep next) {
    if (const Ref<Node> widget = reachable(path)) {
      Hand::PointerDown(ChangingFinger, MiddleOf(*widget));
      run->levelStep = next;
    }
  };
  using enum LevelStep;
  switch (run->levelStep) {
    case Waiting:
      if (Config::Step == GameStepEnum::Playing) press("/PauseButton", Pausing);
      break;
    case Pausing:
      Hand::PointerUp(ChangingFinger);
      run->levelStep = Paused;
      break;
    case Resuming:
      Hand::PointerUp(ChangingFinger);
      run->levelStep = Done;
      Expect(static_cast<int>(Config::Quality) == change.Level, "the pause dialog to set the graphics level");
      Log::Info(
          Format("At {} s the player chose graphics level {} in the pause dialog", Fixed(seconds, 2), change.Level));
      break;
    case Paused:
      if (const Ref<Node> slider = reachable("/Pause/Quality")) {
        Hand::PointerDown(ChangingFinger, slider->Get<engine::Frame>()->ScreenPoint());
        run->levelStep = Holding;
      }
      break;
    case Holding:
      if (const Ref<Node> slider = reachable("/Pause/Quality")) {
        // Levels -1, 0 and 1 land at 0, 0.5 and 1 along the slider.
        const float along = (static_cast<float>(change.Level) + 1) / 2;
        Hand::PointerMove(ChangingFinger, slider->Get<engine::Frame>()->ScreenPoint({along, 0.5f}));
        run->levelStep = Sliding;
      }
      break;
    case Sliding:
      Hand::PointerUp(ChangingFinger);
      run->levelStep = Slid;
      break;
    case Slid: press("/Pause/Resume", Resuming); break;
    case Done: break;
  }
}

void Play::SeeEffect() {
  // A novice's input takes 0.25 s to arrive; without this wait the script would go on before it
  // had any effect.
  if (options.Novice) Wait(NoviceLatency);
}

void Play::Wait(float duration) {
  // Counts frames and does not compare times: 0.2 s at 60 frames a second are 12. Less than half a
  // frame rounds to none.
  for (int frames = RoundToInt(duration * options.FramesPerSecond); frames > 0; --frames) Frame();
}

bool Play::Within(float duration, const std::function<bool()>& done) {
  // `done` is asked before the first frame and once more when the time is over, so what already
  // holds costs no frame. It may itself run frames, as Tap's does, and their time counts as well.
  for (const double end = seconds + duration; !done(); Frame()) {
    if (seconds >= end) return false;
  }
  return true;
}

void Play::Until(std::string_view what, const std::function<bool()>& done, float duration) {
  if (!Within(duration, done)) throw Failure(Format("waited {} s in vain for: {}", duration, what));
}

void Play::Expect(bool holds, std::string_view what) {
  if (!holds) throw Failure(std::string(what));
}

std::shared_ptr<void> Play::EachFrame(std::function<void()> watch) {
  // The caller owns the callback and the list has a weak pointer: dropping the returned handle
  // ends the watch, and ignoring it ends it at once.
  const auto watcher = std::make_shared<std::function<void()>>(std::move(watch));
  run->watchers.push_back(watcher);
  return watcher;
}

Ref<Node> Play::FindWidget(std::string_view name) const {
  const std::string ending = "/" + std::string(name);
  for (const Ref<Node>& widget : Pointers::ReachableWidgets()) {
    if (("/" + widget->Path()).ends_with(ending)) return widget;
  }
  return {};
}

void Play::Tap(std::string_view name, float patience) {
  Ref<Node> widget;
  // The patience is spent here on finding the widget and anew in the second Tap on reaching it, so
  // together they may take twice as long.
  if (!Within(patience, [&] { return (widget = FindWidget(name)) && IsInteractable(*widget); })) {
    throw Failure(Format("cannot tap \"{}\"; within reach:{}", name, ReachableNames()));
  }
  Tap(widget, patience);
}

void Play::Tap(Ref<Node> widget, float patience) {
  Expect(static_cast<bool>(widget), "the widget to tap does not exist");
  const std::string path = widget->Path();
  Vec2 before{-1, -1};
  const auto ready = [&] {
    if (!widget || !widget->IsActive()) return false;
    const Vec2 middle = MiddleOf(*widget);
    if (const auto list = widget->GetInParents<ScrollList>()) {
      const Rect window = list->Object().Get<engine::Frame>()->ScreenRect();
      // The sign tells on which side the widget lies. For one beyond the far end of a list 400
      // high it is -1, so the finger goes from 100 past the centre to 100 before it, which brings
      // the widget nearer.
      const Vec2 reach = list->Horizontal ? Vec2(window.width * Sign(window.x - middle.x), 0)
                                          : Vec2(0, window.height * Sign(window.y - middle.y));
      if (!window.Contains(middle)) Drag(window.Centre() - reach * 0.25f, window.Centre() + reach * 0.25f);
    }
    const bool resting = Distance(std::exchange(before, middle), middle) < 2;
    // The drag above ran frames, so the widget may be gone by now. NodeAt makes sure that nothing
    // else would take the tap.
    return resting && widget && IsInteractable(*widget) && Pointers::NodeAt(middle) == widget;
  };
  if (!Within(patience, ready)) throw Failure(Format("cannot tap \"{}\"; within reach:{}", path, ReachableNames()));
  TapAt(MiddleOf(*widget));
}

void Play::TapAt(Vec2 screenPoint) {
  Hand::PointerDown(TappingFinger, screenPoint);
  // Press and release need a frame between them, for the game to see the finger down.
  Frame();
  Hand::PointerUp(TappingFinger);
  Frame();
  SeeEffect();
}

void Play::TapOverlay(std::string_view text, float patience) {
  Until(
      Format("the button \"{}\"", text), [&] { return Overlay::FindButton(text).has_value(); }, patience);
  TapAt(*Overlay::FindButton(text));
  Frame();
}

void Play::Drag(Vec2 from, Vec2 to, float duration) {
  constexpr float Rest = 0.2f;  // seconds, so that a list is not flung
  Hand::PointerDown(TappingFinger, from);
  Frame();
  // A duration of zero sends no moves: the finger lifts where it went down.
  for (float done = 0; done < duration;) {
    done += FrameLength();
    Hand::PointerMove(TappingFinger, Lerp(from, to, done / duration));
    Frame();
  }
  Wait(Rest);
  Hand::PointerUp(TappingFinger);
  Frame();
  SeeEffect();
}

void Play::Press(Key key) {
  Hand::SetKey(key, true);
  Frame();
  Hand::SetKey(key, false);
  Frame();
  SeeEffect();
}

bool Play::Shows(std::string_view text) const {
  bool found = Overlay::Shows(text);
  VisitScene([&](const Node& node) {
    const auto label = node.Get<Label>();
    found |= label && label->IsLive() && label->Text.find(text) != std::string::npos;
  });
  return found;
}

void Play::Shot(std::string_view name) {
  if (options.ShotsFolder.empty()) return;
  const std::filesystem::path path = Format("{}/{}.png", options.ShotsFolder, name);
  // The name may contain slashes, and the folders that it names have to exist first.
  std::filesystem::create_directories(path.parent_path());
  OffscreenRenderer().Draw(Screen::Width(), Screen::Height(), BuildInterface());
  Expect(OffscreenRenderer().Capture().SavePng(path), "cannot write " + path.string());
}

void Play::Picture(std::string_view name) {
  constexpr int Width = 640, Quality = 85;
  if (options.PicturesFolder.empty()) return Shot(name);
  const std::filesystem::path path = Format("{}/{}.jpg", options.PicturesFolder, name);
  std::filesystem::create_directories(path.parent_path());
  OffscreenRenderer().Draw(Screen::Width(), Screen::Height(), BuildInterface());
  Expect(OffscreenRenderer().Capture().SaveJpeg(path, Width, Quality), "cannot write " + path.string());
}

std::uint64_t Play::StateHash() const {
  // The game's draws so far, and where each body is. The graphics level decides, by its distances, which far objects
  // are switched on and when a parked vehicle is made, and whether pedestrians walk: those are left out, and so is
  // whatever has no body, which only shows.
  std::uint64_t hash = Dice(Random).Next();
  const auto visit = [&](const auto& self, const Node& node) -> void {
    // Returning here leaves out the children as well, which a visitor of VisitScene could not do.
    if (!node.IsActive() || node.Get<traffic::Walker>() || node.Get<game::SpawnOne>() ||
        node.Get<game::DistanceObject>() || node.Get<game::DistanceRunway>() || node.Get<game::DistanceMedium>()) {
      return;
    }
    if (node.Get<Body>()) {
      const auto& [position, rotation] = node.LocalPose();
      for (const float value : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z}) {
        // Mixes in the exact bits of each number in the order of the walk, so even a rounding
        // difference between two runs shows.
        hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001b3;
      }
    }
    for (const Node* child : node.ChildList()) self(self, *child);
  };
  for (const Ref<Node>& root : Node::Roots()) visit(visit, *root);
  return hash;
}

}  // namespace playtest
