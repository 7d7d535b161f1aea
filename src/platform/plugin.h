#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// An object or a class on the far side of the bridge, by name. An empty name is none.
struct NativeHandle {
  std::string Name;

  bool operator==(const NativeHandle&) const = default;
};

using NativeValue =
    std::variant<std::monostate, bool, int, std::int64_t, float, std::string, std::vector<int>, NativeHandle>;

/// The bridge to the phone's own code, where the maker's plug-in lives.
class NativeBridge {
 public:
  virtual ~NativeBridge() = default;

  /// Negative on failure.
  virtual int AttachThread() = 0;
  virtual void DetachThread() = 0;
  virtual NativeHandle CurrentActivity() = 0;
  virtual NativeHandle FindClass(const std::string& qualifiedName) = 0;
  /// A static method of a class, or a method of an object.
  virtual NativeValue Call(const NativeHandle& target, const std::string& method,
                           const std::vector<NativeValue>& arguments) = 0;
  /// A value of the system's secure settings. It throws if that cannot be read.
  virtual std::string SecureSetting(const std::string& name) = 0;
};

NativeBridge& Bridge();

}  // namespace platform
