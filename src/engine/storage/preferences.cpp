/*
 * Keeps the settings as one JSON object in memory, loaded on first use and written back by `Save`.
 * The free functions go through the running game's one `Store`, whose `changed` flag decides
 * whether a save touches the disk.
 */
#include "engine/storage/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/scene/log.h"
#include "engine/scene/system.h"
#include "engine/storage/files.h"

namespace engine::Preferences {
namespace {

using nlohmann::json;

/// Moves a damaged file to a name that is not taken, and returns that name.
std::optional<std::string> SetAside(const std::string& path) {
  for (int number = 1;; ++number) {
    const std::string aside = Format("{}.damaged-{}", path, number);
    if (!Files::Exists(aside)) return Files::Rename(path, aside) ? std::optional(aside) : std::nullopt;
  }
}

class Store {
 public:
  Store() : path(Files::InDataFolder("preferences.json")), previousPath(path + ".previous") {
    // The previous copy is read only when the main file is absent or damaged. Without a data
    // folder the values live in memory alone.
    if (path.empty() || Load(path) || !Load(previousPath)) return;
    Log::Warning(Format("using the last good copy of the saved game, {}", previousPath));
    // Makes the next `Save` write the recovered values back, even if no key is set.
    changed = true;
  }

  const json* Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &*found;
  }

  void Set(std::string_view key, json value) {
    json& stored = values[std::string(key)];
    // The types are compared too, because the JSON numbers 1 and 1.0 are equal, yet `GetInt` and
    // `GetFloat` tell them apart.
    changed |= stored.type() != value.type() || stored != value;
    stored = std::move(value);
  }

  bool Save() {
    if (!changed || path.empty()) return true;
    // Once a damaged file could not be moved, this store refuses to save, so as not to overwrite
    // it.
    const auto problem =
        damagedInPlace ? "a damaged file is in the way"
                       : Files::Replace(path, values.dump(1, ' ', false, json::error_handler_t::replace), previousPath);
    if (problem && !failing) {
      Log::Warning(Format("cannot save to {}: {}. The game goes on, but progress is not being kept.", path, *problem));
    }
    // A failed save stays marked as changed, so the next call tries again; `failing` limits the
    // warning to one for each run of failures.
    changed = failing = problem.has_value();
    return !problem;
  }

  json values = json::object();
  bool changed = false;

 private:
  bool Load(const std::string& file) {
    if (!Files::Exists(file)) return false;
    // With exceptions off, bad JSON gives a discarded value, which is no object and so takes the
    // damaged path below.
    json parsed = json::parse(Files::Read(file).value_or(""), nullptr, false);
    if (parsed.is_object()) {
      values = std::move(parsed);
      return true;
    }
    const auto aside = SetAside(file);
    damagedInPlace |= !aside;
    Log::Warning(Format("{} is damaged; it is kept as {}", file, aside.value_or("it is")));
    return false;
  }

  std::string path, previousPath;
  bool failing = false, damagedInPlace = false;
};

Store& TheStore() { return World<Store>(); }

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const json* value = TheStore().Find(key);
  if (!value || !value->is_number_integer()) return fallback;
  // Clamped as a double, so that a stored 5000000000 gives 2147483647 rather than wrapping.
  return static_cast<int>(std::clamp<double>(*value, INT32_MIN, INT32_MAX));
}

float GetFloat(std::string_view key, float fallback) {
  const json* value = TheStore().Find(key);
  // A number stored as an integer gives the fallback too, as do NaN and infinity.
  return value && value->is_number_float() && std::isfinite(value->get<float>()) ? value->get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const json* value = TheStore().Find(key);
  return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

bool Has(std::string_view key) { return TheStore().Find(key); }
void SetInt(std::string_view key, int value) { TheStore().Set(key, value); }
void SetFloat(std::string_view key, float value) { TheStore().Set(key, value); }
void SetString(std::string_view key, std::string_view value) { TheStore().Set(key, value); }
void Delete(std::string_view key) { TheStore().changed |= TheStore().values.erase(key) > 0; }

void DeleteAll() {
  TheStore().values.clear();
  TheStore().changed = true;
}

bool Save() { return TheStore().Save(); }

}  // namespace engine::Preferences
