#pragma once

#include <functional>

namespace engine {

/// The one first-in-first-out way onto the main thread. It drains at the start of each frame; an action posted while it
/// drains runs in the next frame. Any thread may post.
namespace MainQueue {
void Post(std::function<void()> action);
}  // namespace MainQueue

/// How readily the workers take the processor from the game's own frames: High as readily as the game, Low least.
enum class LoadingPriority { Low, BelowNormal, Normal, High };

namespace Background {
/// Runs `work` on a worker thread, then posts `done` to the main queue. `work` only produces data.
/// In a deterministic game the next frame waits for it.
void Run(std::function<void()> work, std::function<void()> done = {});
/// Applies to the work that starts after it. A worker never takes the processor more readily than the game does.
void SetPriority(LoadingPriority priority);
/// Calls `work(0)` to `work(count - 1)` on all cores and returns when all have ended. Any thread may call it.
void ForEach(int count, const std::function<void(int)>& work);
/// Wall-clock seconds that the main thread has spent so far waiting for workers in a deterministic game. A game that
/// is not deterministic never waits, so a frame's cost to a player leaves this out.
double SecondsAwaited();
/// Lets all threads, the renderer's too, take memory from two shared pools instead of one pool each, which keep what
/// their thread freed. Called first in `main`, before any thread starts.
void SharePools();
/// Hands what the pools hold freed back to the system, which they would otherwise keep for the process. For after
/// much has been freed at once, as when a scene has loaded or the level has changed.
void ReturnFreedMemory();
}  // namespace Background

}  // namespace engine
