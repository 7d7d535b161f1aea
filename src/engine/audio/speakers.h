#pragma once

#include <memory>
#include <vector>

namespace engine {

/// Makes the running game's sounds audible. The game behaves the same without it.
class Speakers {
 public:
  /// The system's sound device; empty if there is none.
  static std::unique_ptr<Speakers> Open();
  /// A device that plays into memory, to be read with `Record`.
  static std::unique_ptr<Speakers> OpenLoopback();
  ~Speakers();

  /// Once after each frame.
  void Update();
  /// Silences everything until the next `Update`.
  void Hush();
  /// The next `seconds` of a loopback device, as left and right samples in turn.
  std::vector<float> Record(float seconds);

 private:
  struct Backend;
  explicit Speakers(std::unique_ptr<Backend> backend);

  std::unique_ptr<Backend> backend;
};

}  // namespace engine
