/*
 * Types an instruction on a panel letter by letter, then leaves the coloured text up for a while
 * and hides the panel. SetInstruction stops the routine in InstructionCo and starts Instruct,
 * which asks a Typewriter once a frame how much to show.
 */
#include "game/core/instructor.h"

#include "engine/audio/sound.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"

namespace game {
namespace {

constexpr float DefaultStay = 20;  // seconds

/// Whether the player would read a piece of a mistyped tag, such as "/color>", in the text as it is laid out.
bool ShowsBrokenTag(const std::string& text) {
  for (const PlacedGlyph& glyph : LayOutText(text, {}).Glyphs) {
    if (glyph.CodePoint == '<' || glyph.CodePoint == '>') return true;
  }
  return false;
}

}  // namespace

// `length` is taken from the member, which is declared and so filled first, because `whole` has
// been moved from.
Typewriter::Typewriter(std::string whole, float secondsPerLetter)
    : text(std::move(whole)), length(CountCodePoints(text)), secondsPerLetter(secondsPerLetter) {}

std::string Typewriter::WithoutColours(std::string text) {
  for (const char* tag : {"</color>", "<color=orange>", "<color=lime>", "<color=red>"})
    text = ReplaceAll(text, tag, "");
  return text;
}

std::string Typewriter::Shown() const { return FirstCodePoints(text, letters); }

bool Typewriter::Advance(float seconds) {
  clock += seconds;
  if (clock <= secondsPerLetter) return false;
  // The rest is carried over: at 0.03 seconds a frame, the second frame reaches 0.06, lets a
  // letter out and keeps 0.02.
  clock -= secondsPerLetter;
  ++letters;
  return true;
}

void Instructor::SetInstruction(const std::string& msg, float time, float delay) {
  if (ShowsBrokenTag(msg)) Log::Error("An instruction shows a broken tag: " + msg);
  InstructionCo.Stop();
  InstructionCo = StartRoutine(Instruct(msg, time, delay));
}

void Instructor::StopInstruction() {
  InstructionCo.Stop();
  // The stopped routine no longer reaches its own ending, so the sound and the panel are closed
  // here.
  if (audioType) audioType->Stop();
  if (CanvasInstruction) CanvasInstruction->SetActive(false);
}

// Takes `msg` by value because the routine outlives the call that started it.
Routine Instructor::Instruct(std::string msg, float time, float delay) {
  const auto wait = instructsInRealTime ? WaitReal : Wait;
  CanvasInstruction->SetActive(true);
  InstructionText->Alignment = Align::Left;
  InstructionText->Text.clear();
  co_await wait(delay);

  audioType->Play();
  for (Typewriter typewriter(Typewriter::WithoutColours(msg)); !typewriter.IsDone();) {
    InstructionText->Text = typewriter.Shown();
    typewriter.Advance(instructsInRealTime ? Clock::RealDelta() : Clock::Delta());
    co_await NextFrame();
  }
  audioType->Stop();
  InstructionText->Text = msg;

  co_await wait(time == 0 ? DefaultStay : time);
  CanvasInstruction->SetActive(false);
}

}  // namespace game
