#pragma once

#include <functional>

#include "engine/math/text.h"

/// The engine's log, on standard error. Any thread may write to it.
namespace engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
inline void Info(std::string_view message) { Write(Level::Info, message); }
inline void Warning(std::string_view message) { Write(Level::Warning, message); }
/// Something that must not happen in a sound game: tests and scenarios fail on it.
inline void Error(std::string_view message) { Write(Level::Error, message); }

/// The errors written by this process that no `Capture` took.
int ErrorCount();
/// Lines below this level are not printed.
void SetThreshold(Level level);

/// Takes the lines written while it lives, in place of the terminal.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  /// How many lines contain `text`.
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }

 private:
  friend void Write(Level, std::string_view);

  std::vector<std::string> lines;
  Capture* outer;
};

}  // namespace engine::Log
