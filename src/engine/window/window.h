#pragma once

#include <memory>
#include <string>

namespace engine {

class Game;

/// The desktop window with its OpenGL ES 3 context. It feeds the keyboard, mouse, fingers and tilt to `InputFeed`.
class Window {
 public:
  struct Options {
    std::string Title;
    int Width = 1280, Height = 720;
    bool Fullscreen = false;
  };

  /// Empty on failure, with the reason in `error`.
  static std::unique_ptr<Window> Open(const Options& options, std::string& error);
  /// The folder where the system keeps this user's files for the program of that name.
  static std::string UserFolder(const std::string& program);
  static void OpenLink(const std::string& link);
  ~Window();

  /// Hands all that happened to `game`: input, size, focus (which pauses it), and closing or SIGTERM (which quit it).
  void Poll(Game& game);
  bool HasFocus() const { return focused; }
  /// False while it is minimised or hidden, when nothing drawn would be seen.
  bool IsShown() const;
  void Present();
  /// Of the display that it is on, in Hz.
  float RefreshRate() const;

 private:
  struct Backend;
  Window();

  std::unique_ptr<Backend> backend;
  bool focused = true;
};

}  // namespace engine
