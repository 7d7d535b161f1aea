/*
 * Sends each line either to the innermost living Capture or to standard error, with one mutex
 * guarding both the choice and the captured lines. A captured line is neither counted as an error
 * nor held back by the threshold.
 */
#include "engine/scene/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine::Log {
namespace {

std::mutex lock;
Capture* capture = nullptr;
std::atomic<int> errors = 0;
std::atomic<Level> threshold = Level::Info;

}  // namespace

void Write(Level level, std::string_view message) {
  const std::scoped_lock guard(lock);
  if (capture) {
    capture->lines.emplace_back(message);
    return;
  }
  // Counted before the threshold is tested, so an error that is not printed still counts.
  if (level == Level::Error) ++errors;
  if (level < threshold) return;
  constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
  std::fputs(Format("{}{}\n", Prefixes[static_cast<int>(level)], message).c_str(), stderr);
}

int ErrorCount() { return errors; }

void SetThreshold(Level level) { threshold = level; }

Capture::Capture() {
  const std::scoped_lock guard(lock);
  // Captures form a stack through `outer`, so they must end in the reverse order of their
  // creation.
  outer = std::exchange(capture, this);
}

Capture::~Capture() {
  const std::scoped_lock guard(lock);
  capture = outer;
}

int Capture::Count(std::string_view text) const {
  const std::scoped_lock guard(lock);
  return static_cast<int>(std::ranges::count_if(lines, [&](auto& line) { return line.find(text) != line.npos; }));
}

}  // namespace engine::Log
