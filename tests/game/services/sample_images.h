#pragma once

#include <cstdlib>

#include "engine/math/text.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"

namespace game {

inline std::string PngOf(const engine::Texture& image) {
  const auto bytes = image.EncodePng();
  return {bytes.begin(), bytes.end()};
}

/// An animation of a tenth of a second a frame, packed by an encoder that is not ours.
inline std::string AnimationOf(const std::vector<engine::Texture>& frames, const std::string& options = "") {
  const engine::Files::TemporaryFolder folder;
  for (std::size_t i = 0; i < frames.size(); ++i)
    frames[i].SavePng(engine::Format("{}/frame{}.png", folder.Path(), i + 1));
  const std::string command =
      engine::Format("cd '{}' && apngasm out.png frame1.png -z0 {} >/dev/null", folder.Path(), options);
  return std::system(command.c_str()) == 0 ? engine::Files::Read(folder.Path() + "/out.png").value_or("") : "";
}

}  // namespace game
