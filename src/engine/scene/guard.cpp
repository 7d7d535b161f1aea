/*
 * Makes readable names of types and calling functions for the log, and reports the exceptions that
 * Guarded catches.
 */
#include "engine/scene/guard.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>

#include "engine/scene/log.h"
#include "engine/scene/node.h"

namespace engine::detail {
namespace {

std::string Demangled(const char* symbol) {
  // The demangler allocates its result with malloc, hence `free`. It returns null for a symbol it
  // cannot read, which is then used as it is.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : symbol;
}

}  // namespace

std::string TypeName(const std::type_info& type) { return Demangled(type.name()); }

std::string CallerNames() {
  // Skips this function and its direct caller, leaving at most five callers, innermost first,
  // joined as in "Door::Open < Player::Use".
  constexpr int OwnFrames = 2;
  void* frames[OwnFrames + 5];
  const int count = backtrace(frames, std::size(frames));
  std::string names;
  for (int i = OwnFrames; i < count; ++i) {
    Dl_info info;
    // One byte back is still inside the calling function, even when the call is its last instruction.
    if (!dladdr(static_cast<char*>(frames[i]) - 1, &info) || !info.dli_sname) continue;
    const std::string name = Demangled(info.dli_sname);
    names += (names.empty() ? "" : " < ") + name.substr(0, name.find('('));
  }
  return names.empty() ? "a routine or a lambda" : names;
}

void ReportAbandoned(const Component* component, const std::exception& error) {
  if (!component) return Log::Error(error.what());
  // `typeid` on the dereferenced pointer gives the derived class, not Component.
  Log::Error(Format("{} on \"{}\": {}", TypeName(typeid(*component)), component->Object().Path(), error.what()));
}

}  // namespace engine::detail
