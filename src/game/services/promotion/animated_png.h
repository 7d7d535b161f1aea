#pragma once

#include <string>
#include <string_view>
#include <vector>

// Reads animated PNG files that came from the network, so every length and rectangle in them is checked.
namespace game {

/// Whether the bytes begin as a PNG whose size is fit for a banner.
bool IsPlausiblePng(std::string_view bytes);

/// The seconds for which each frame stays.
std::vector<float> GetBasicPNGInfo(std::string_view bytes);

struct RebuiltAnimation {
  struct Still {
    /// A complete PNG of the whole canvas.
    std::string Png;
    float Seconds = 0;
  };

  std::vector<Still> Frames;
  /// Why there are no frames.
  std::string Problem;
};

/// Composes every frame over those before it. It takes 8-bit samples without interlacing.
RebuiltAnimation RebuildAnimation(std::string_view bytes);

}  // namespace game
