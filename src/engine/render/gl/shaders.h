#pragma once

#include <string>

namespace engine::gl {

/// What a program does. A software renderer runs both sides of every branch, so each mix is a program of its own.
inline constexpr unsigned

    Skinned = 1 << 0,
    Textured = 1 << 1, Patterned = 1 << 2, Unlit = 1 << 3, Water = 1 << 4, Ground = 1 << 5, Cutout = 1 << 6,
    Shadowed = 1 << 7, Lamps = 1 << 8, Shiny = 1 << 9, Night = 1 << 10, DepthOnly = 1 << 11, Sky = 1 << 12,
    Interface = 1 << 13, Smoothing = 1 << 14;

std::string VertexSource(unsigned features);
std::string FragmentSource(unsigned features);

}  // namespace engine::gl
