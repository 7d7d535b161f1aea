#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace engine {

class Component;

namespace detail {
std::string TypeName(const std::type_info& type);
/// The innermost functions of the running call, as far as the program has names for them.
std::string CallerNames();
void ReportAbandoned(const Component* component, const std::exception& error);
}  // namespace detail

/// Runs one callback of `component` (which may be null). If it throws, that is logged and the game goes on.
template <class Callback>
void Guarded(const Component* component, Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    detail::ReportAbandoned(component, error);
  }
}

}  // namespace engine
