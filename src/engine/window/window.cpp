#include "engine/window/window.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/game.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

constexpr int SmallestWidth = 480, SmallestHeight = 270;

Key ToKey(SDL_Scancode code) {
  const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return after(Key::A, code - SDL_SCANCODE_A);
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return after(Key::Num1, code - SDL_SCANCODE_1);
  switch (code) {
    case SDL_SCANCODE_0: return Key::Num0;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Return;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return Key::Shift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return Key::Control;
    case SDL_SCANCODE_LALT: return Key::Alt;
    default: return Key::None;
  }
}

/// From shares of the window, counted from its top left.
Vec2 ToScreen(float x, float y) { return Scaled({x, 1 - y}, Screen::Size()); }

void FeedFinger(const SDL_TouchFingerEvent& finger) {
  const int id = static_cast<int>(finger.fingerId & 0xff);
  if (finger.type == SDL_FINGERDOWN) return InputFeed::PointerDown(id, ToScreen(finger.x, finger.y));
  InputFeed::PointerMove(id, ToScreen(finger.x, finger.y));
  if (finger.type == SDL_FINGERUP) InputFeed::PointerUp(id);
}

void FeedMouseButton(const SDL_MouseButtonEvent& button, Vec2 position) {
  const bool down = button.state == SDL_PRESSED;
  if (button.button == SDL_BUTTON_RIGHT) InputFeed::SetKey(Key::MouseRight, down);
  if (button.button != SDL_BUTTON_LEFT) return;
  InputFeed::SetKey(Key::MouseLeft, down && Input::IsMouseCaptured());
  if (!down) InputFeed::PointerUp(InputFeed::MouseId);
  if (down && !Input::IsMouseCaptured()) InputFeed::PointerDown(InputFeed::MouseId, position);
}

void FeedInput(const SDL_Event& event, Vec2 windowSize) {
  const auto mouseAt = [&](int x, int y) { return ToScreen(x / windowSize.x, y / windowSize.y); };
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return InputFeed::SetKey(ToKey(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
    case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
    case SDL_MOUSEMOTION:
      if (Input::IsMouseCaptured())
        return InputFeed::PushMouse(mouseAt(event.motion.xrel, event.motion.yrel) - mouseAt(0, 0));
      return InputFeed::PointerMove(InputFeed::MouseId, mouseAt(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return FeedMouseButton(event.button, mouseAt(event.button.x, event.button.y));
    case SDL_MOUSEWHEEL: return InputFeed::TurnWheel(static_cast<float>(event.wheel.y));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return FeedFinger(event.tfinger);
    case SDL_SENSORUPDATE: {
      // The sensor's axes are those of a device held upright; the game is played with it on its side.
      const float* push = event.sensor.data;
      return InputFeed::SetAcceleration(Vec3{push[1], -push[0], -push[2]} / SDL_STANDARD_GRAVITY);
    }
  }
}

/// The cursor comes back where it was taken away, not at the edge that the aim pushed it to.
void ApplyMouseCapture(SDL_Window* window, Vec2 windowSize) {
  const SDL_bool captured = Input::IsMouseCaptured() ? SDL_TRUE : SDL_FALSE;
  if (captured == SDL_GetRelativeMouseMode()) return;
  SDL_SetRelativeMouseMode(captured);
  if (captured) return;
  const Vec2 at = Input::MousePosition(), screen = Screen::Size();
  SDL_WarpMouseInWindow(window, static_cast<int>(at.x / screen.x * windowSize.x),
                        static_cast<int>((1 - at.y / screen.y) * windowSize.y));
}

void OpenTiltSensor() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
  }
}

/// Without a display SDL falls back on a driver that shows nothing, which is only wanted when asked for.
bool HasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

struct Window::Backend {
  ~Backend() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  /// On X11 the desktop's own library comes first: a picture drawn on the processor reaches the display through
  /// memory that both share, where the other way sends all of it down the display's socket every frame.
  bool Create(const std::string& title, int at, int width, int height, Uint32 flags) {
    window = SDL_CreateWindow(title.c_str(), at, at, width, height, flags);
    if (window) context = SDL_GL_CreateContext(window);
    if (context) return true;
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    return false;
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

Window::Window() : backend(std::make_unique<Backend>()) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const Options& options, std::string& error) {
  std::unique_ptr<Window> result(new Window);
  Backend& backend = *result->backend;
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Wayland cannot be reached without its runtime folder, and probing for it then prints a line of its own.
  if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_SOCKET"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !HasDisplay()) {
    error = "there is no display to open a window on";
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  // A picture of the window's size with one sample is drawn straight into it, and needs its depth and stencil.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // A desktop without a window manager ignores the fullscreen request, so the window starts at the desktop's size.
  int width = options.Width, height = options.Height, at = SDL_WINDOWPOS_CENTERED;
  if (SDL_DisplayMode desktop{}; options.Fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    width = desktop.w;
    height = desktop.h;
    at = 0;
  }
  if (!backend.Create(options.Title, at, width, height, flags)) {
    // Without the desktop's own library the window goes through the one of OpenGL ES.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (!backend.Create(options.Title, at, width, height, flags)) {
      error = Format("OpenGL ES 3 is not available ({})", SDL_GetError());
      return nullptr;
    }
  }
  SDL_SetWindowMinimumSize(backend.window, SmallestWidth, SmallestHeight);
  SDL_GL_SetSwapInterval(1);
  OpenTiltSensor();
  return result;
}

std::string Window::UserFolder(const std::string& program) {
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", program.c_str()), &SDL_free);
  return path ? std::string(path.get(), SDL_strlen(path.get()) - 1) : "";
}

void Window::OpenLink(const std::string& link) {
  if (SDL_OpenURL(link.c_str()) != 0) Log::Warning(Format("cannot open {}: {}", link, SDL_GetError()));
}

void Window::Poll(Game& game) {
  SDL_PumpEvents();
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(backend->window, &width, &height);
  Screen::Resize(width, height);
  SDL_GetWindowSize(backend->window, &width, &height);
  Screen::KeepsAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  ApplyMouseCapture(backend->window, Vec2(width, height));

  const bool hadFocus = focused;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    FeedInput(event, Vec2(width, height));
    if (event.type == SDL_QUIT) game.RequestQuit();
    if (event.type == SDL_APP_LOWMEMORY) game.ReportLowMemory();
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focused = false;
  }
  if (focused == hadFocus) return;
  if (!focused) InputFeed::ReleaseAll();
  game.SetFocused(focused);
  game.SetPaused(!focused || game.IsSuspended());
}

float Window::RefreshRate() const {
  constexpr float Usual = 60;
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(backend->window), &mode);
  return mode.refresh_rate > 0 ? static_cast<float>(mode.refresh_rate) : Usual;
}

bool Window::IsShown() const {
  return !(SDL_GetWindowFlags(backend->window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void Window::Present() { SDL_GL_SwapWindow(backend->window); }

}  // namespace engine
