/*
 * Keeps builders under a path or a scene name and turns them into templates or a live scene. Both
 * catalogues hold shared recipes, so a load in progress keeps its own even if the entry is
 * replaced. At most one scene load is pending: starting one abandons the last, and
 * SceneLoader::Update carries it through waiting, tearing down the old scene and building the new
 * one. Callers follow it through the shared SceneLoad, which they may also write to.
 */
#include "engine/scene/resources.h"

#include <atomic>
#include <mutex>

#include "engine/scene/background.h"
#include "engine/scene/clock.h"
#include "engine/scene/guard.h"
#include "engine/scene/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/system.h"

namespace engine {
namespace {

// Also the mark that preparation is over: Update treats anything lower as still waiting, and its
// creeping figure aims at 0.85.
constexpr float HeldProgress = 0.9f;

struct Recipe {
  Template asset;
  Preparation prepare;
  std::once_flag prepared;

  void Prepare() {
    // A worker and the main thread may both get here; the later one blocks until the first is
    // done. If the work throws, the next call tries again.
    if (prepare) std::call_once(prepared, prepare);
  }
};

class Catalogue {
 public:
  explicit Catalogue(const char* kind) : kind(kind) {}

  void Register(const std::string& path, std::function<void(Node&)> build, Preparation prepare) {
    auto& recipe = recipes[path] = std::make_shared<Recipe>();
    // Without a slash rfind gives npos, and adding 1 wraps to 0: "Props/Crate" is named "Crate",
    // and "Crate" stays whole.
    recipe->asset = {path.substr(path.rfind('/') + 1), std::move(build)};
    recipe->prepare = std::move(prepare);
  }

  std::shared_ptr<Recipe> Find(std::string_view path) const {
    if (const auto found = recipes.find(path); found != recipes.end()) return found->second;
    Log::Error(Format("there is no {} \"{}\"", kind, path));
    return nullptr;
  }

  std::map<std::string, std::shared_ptr<Recipe>, std::less<>> recipes;

 private:
  const char* kind;
};

Catalogue resources("resource");
Catalogue scenes("scene");

struct SceneState {
  std::string active;
  std::shared_ptr<Recipe> next;
  std::shared_ptr<SceneLoad> load;
};

std::shared_ptr<SceneLoad> BeginLoad(std::string_view name) {
  auto& state = World<SceneState>();
  if (state.load) state.load->Abandoned = true;
  state.next = scenes.Find(name);
  state.load = std::make_shared<SceneLoad>();
  // An unknown name yields a load that is abandoned from the start, so Update and IsLoading pass
  // over it and the current scene stays.
  state.load->Abandoned = !state.next;
  return state.load;
}

}  // namespace

void Resources::Register(const std::string& path, std::function<void(Node&)> build, Preparation prepare) {
  resources.Register(path, std::move(build), std::move(prepare));
}

Template Resources::Load(std::string_view path) {
  const auto recipe = resources.Find(path);
  if (!recipe) return {};
  recipe->Prepare();
  return recipe->asset;
}

std::shared_ptr<const ResourceLoad> Resources::LoadAsync(std::string_view path) {
  const auto recipe = resources.Find(path);
  const auto load = std::make_shared<ResourceLoad>();
  load->IsDone = !recipe;
  if (recipe) Background::Run([recipe] { recipe->Prepare(); }, [recipe, load] { *load = {true, recipe->asset}; });
  return load;
}

std::vector<std::string> Resources::Paths() {
  std::vector<std::string> paths;
  for (const auto& [path, recipe] : resources.recipes) paths.push_back(path);
  return paths;
}

void Scenes::Register(const std::string& name, std::function<void(Node&)> build, Preparation prepare) {
  scenes.Register(name, std::move(build), std::move(prepare));
}

// No work is started here. The full mark lets the next Update go straight on, and preparation then
// runs inside it.
void Scenes::Load(std::string_view name) { BeginLoad(name)->Progress = HeldProgress; }

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
  const auto load = BeginLoad(name);
  if (const auto recipe = World<SceneState>().next) {
    Background::Run([recipe] { recipe->Prepare(); }, [load] { load->Progress = HeldProgress; });
  }
  return load;
}

namespace {
std::vector<std::function<void()>>& Releasers() {
  static std::vector<std::function<void()>> releasers;
  return releasers;
}
}  // namespace

void Assets::OnReleaseUnused(std::function<void()> release) { Releasers().push_back(std::move(release)); }

void Assets::ReleaseUnused() {
  for (const auto& release : Releasers()) release();
}

namespace {
std::atomic<uint32_t> begun{0};
}  // namespace

const std::string& Scenes::ActiveName() { return World<SceneState>().active; }

uint32_t Scenes::Begun() { return begun; }

bool Scenes::IsLoading() {
  const auto& load = World<SceneState>().load;
  return load && !load->Abandoned;
}

void SceneLoader::Update() {
  auto& state = World<SceneState>();
  if (!state.load || state.load->Abandoned) return;
  if (state.load->Progress < HeldProgress) {
    // A preparation cannot tell how far it is, so the figure creeps towards the point where it will hold.
    state.load->Progress = Lerp(state.load->Progress, HeldProgress - 0.05f, Clock::RealDelta());
    return;
  }
  if (!state.load->AllowActivation) return;

  // Emptied before any callback runs, so that a load begun while nodes are destroyed or built is
  // kept for a later Update.
  const auto recipe = std::exchange(state.next, nullptr);
  const auto load = std::exchange(state.load, nullptr);
  recipe->Prepare();
  NodeStore::Get().DestroyScene(false);
  NodeStore::Get().Sweep();
  state.active = recipe->asset.Name;
  // Name, count and start time change before the builder runs, so what it calls already sees the
  // new scene.
  ++begun;
  Clock::state.sceneStart = Clock::state.time;
  Node& holder = NodeStore::Begin(state.active);
  Guarded(nullptr, [&] { recipe->asset.Build(holder); });
  NodeStore::WakeChildrenAsRoots(holder);
  load->Progress = 1;
  load->IsDone = true;
}

}  // namespace engine
