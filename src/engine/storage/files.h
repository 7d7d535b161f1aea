#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Files {

/// The path of a file in the user's data folder.
std::string InDataFolder(std::string_view name);

/// The names of the files there.
std::vector<std::string> ListDataFolder();

bool Exists(const std::string& path);
std::optional<std::string> Read(const std::string& path);
/// Writes a new file, syncs it and renames it over `path`, so that a reader finds all of the old or all of the new.
/// The old file becomes `previousPath` if one is given. Returns what went wrong, or nothing.
std::optional<std::string> Replace(const std::string& path, std::string_view bytes,
                                   const std::string& previousPath = "");
bool Append(const std::string& path, std::string_view bytes);
bool Rename(const std::string& from, const std::string& to);
bool Remove(const std::string& path);

/// A new folder under the system's temporary one, removed with all it holds when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path; }

 private:
  std::string path;
};

}  // namespace engine::Files
