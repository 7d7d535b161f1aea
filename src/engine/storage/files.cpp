/*
 * Wraps POSIX file calls for reading, appending to and replacing whole files; these report failure
 * in their result. `Replace` goes through a draft beside the target, and relies on the order of
 * write, sync and rename.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "engine/scene/game.h"

namespace engine::Files {
namespace {

// Owns one file descriptor and closes it at the end of its scope. A failed open leaves -1, which
// `WriteAll` reports as false.
class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
  ~Descriptor() {
    if (number >= 0) close(number);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  // One write may take fewer bytes than asked, so it goes on with the rest: 4 taken of 10 leave 6.
  // An interruption by a signal is retried.
  bool WriteAll(std::string_view bytes) const {
    while (number >= 0 && !bytes.empty()) {
      const auto written = write(number, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) bytes.remove_prefix(written);
    }
    return number >= 0;
  }

  const int number;
};

std::string MakeFolderOf(const std::string& path) {
  const auto folder = std::filesystem::path(path).parent_path();
  std::error_code ignored;  // opening the file reports it
  std::filesystem::create_directories(folder, ignored);
  return folder.empty() ? "." : folder.string();
}

}  // namespace

std::string InDataFolder(std::string_view name) {
  const std::string& folder = Game::Current().Options().DataFolder;
  return folder.empty() ? "" : folder + "/" + std::string(name);
}

std::vector<std::string> ListDataFolder() {
  std::vector<std::string> names;
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(InDataFolder(""), missing))
    names.push_back(entry.path().filename());
  std::ranges::sort(names);
  return names;
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// An empty file gives an empty string; one that cannot be opened gives nothing, as reading
// descriptor -1 fails.
std::optional<std::string> Read(const std::string& path) {
  const Descriptor file(path, O_RDONLY);
  std::string bytes;
  char block[1 << 14];
  while (true) {
    const auto count = read(file.number, block, sizeof block);
    if (count == 0) return bytes;
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(block, count);
  }
}

std::optional<std::string> Replace(const std::string& path, std::string_view bytes, const std::string& previousPath) {
  if (path.empty()) return "there is no data folder";
  const std::string folder = MakeFolderOf(path), draft = path + ".new";
  const auto failure = [&] {
    // The reason is taken first, as `Remove` may overwrite `errno`.
    const std::string reason = std::strerror(errno);
    Remove(draft);
    return reason;
  };
  const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
  // The bytes must be on disk before the rename, or a power cut could leave `path` naming an
  // incomplete file.
  if (!file.WriteAll(bytes) || fsync(file.number) != 0) return failure();
  // A second name for the old file, so that `path` itself is never missing.
  if (!previousPath.empty() && Exists(path)) {
    // `link` fails if the new name is taken, so the older copy goes first. Where no hard link can
    // be made, a rename stands in.
    Remove(previousPath);
    if (link(path.c_str(), previousPath.c_str()) != 0) Rename(path, previousPath);
  }
  if (!Rename(draft, path)) return failure();
  // The rename is an entry in the folder, so that is synced too. A failure here is not reported.
  fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY).number);
  return std::nullopt;
}

bool Append(const std::string& path, std::string_view bytes) {
  MakeFolderOf(path);
  return Descriptor(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

bool Rename(const std::string& from, const std::string& to) { return rename(from.c_str(), to.c_str()) == 0; }

bool Remove(const std::string& path) { return unlink(path.c_str()) == 0; }

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "bluelight-XXXXXX") {
  // `mkdtemp` writes the name it chose over the X's in `path` itself.
  if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace engine::Files
