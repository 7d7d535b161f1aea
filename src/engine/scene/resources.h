#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/template.h"

namespace engine {

/// Heavy work that a builder needs done first, such as making meshes. It runs once per process, maybe on a worker
/// thread, so it only produces data and never touches a node.
using Preparation = std::function<void()>;

/// A resource on its way. `Asset` is set once `IsDone`, and stays empty for an unknown path.
struct ResourceLoad {
  bool IsDone = false;
  Template Asset;
};

/// Templates by path. The content registers them once per process.
namespace Resources {
void Register(const std::string& path, std::function<void(Node&)> build, Preparation prepare = {});
/// The template, named after the path's last piece. An unknown path logs an error and gives an empty one.
Template Load(std::string_view path);
std::shared_ptr<const ResourceLoad> LoadAsync(std::string_view path);
std::vector<std::string> Paths();
}  // namespace Resources

/// What the content keeps made for the rest of the process, such as meshes by name. It can all be made again.
namespace Assets {
/// `release` drops what one cache holds that nothing else refers to. It is called on the main thread.
void OnReleaseUnused(std::function<void()> release);
/// Frees every kept asset that nothing refers to, for a device that runs short of memory.
void ReleaseUnused();
}  // namespace Assets

/// A scene on its way.
struct SceneLoad {
  /// Holds at 0.9 until activation is allowed, and is 1 when the scene is live.
  float Progress = 0;
  bool AllowActivation = true;
  bool IsDone = false;
  /// Set it to give the load up. Starting another load does so too.
  bool Abandoned = false;
};

/// Scenes by name. A scene's builder fills a stand-in root, whose children become the top of the scene.
/// Loading one destroys every node that is not kept across scenes.
namespace Scenes {
void Register(const std::string& name, std::function<void(Node&)> build, Preparation prepare = {});
/// Takes effect at the start of the next frame.
void Load(std::string_view name);
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
const std::string& ActiveName();
/// Whether a scene is on its way.
bool IsLoading();
/// How many scenes have become active in the process, so that what is kept for one scene can tell it is over.
uint32_t Begun();
}  // namespace Scenes

}  // namespace engine
