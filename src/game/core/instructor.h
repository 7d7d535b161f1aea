#pragma once

#include <string>

#include "game/core/engine_types.h"

namespace game {

/// Reveals a text letter by letter, at most one a frame.
class Typewriter {
 public:
  Typewriter() = default;
  explicit Typewriter(std::string text, float secondsPerLetter = 0.04f);

  /// The text without the colour tags that instructions use, which would show when cut in half.
  static std::string WithoutColours(std::string text);

  /// The letters that are out so far.
  std::string Shown() const;
  /// True when it has let one more letter out.
  bool Advance(float seconds);
  bool IsDone() const { return letters > length; }
  bool IsEmpty() const { return length == 0; }

 private:
  std::string text;
  int length = 0, letters = 0;
  float secondsPerLetter = 0, clock = 0;
};

/// The base of every component that types a one-line instruction on a panel of its own.
class Instructor : public Component {
 public:
  Ref<Node> CanvasInstruction;
  Ref<Label> InstructionText;
  Ref<SoundSource> audioType;

  /// Replaces the running instruction. Typing starts after `delay`; the coloured text then stays for `time`
  /// seconds, or 20 when `time` is 0.
  void SetInstruction(const std::string& msg, float time, float delay);
  /// Also silences the typing and hides the panel.
  void StopInstruction();
  bool IsInstructing() const { return InstructionCo.IsRunning(); }

 protected:
  bool instructsInRealTime = false;

 private:
  Routine Instruct(std::string msg, float time, float delay);

  RoutineHandle InstructionCo;
};

}  // namespace game
